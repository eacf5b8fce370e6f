// Bundles the collection (index.tsv and every puzzle it names) into one
// JSON file for the page: {"index": "<index text>", "files": {"1-easy/...": "<file text>"}}.
// Usage: node bundle_puzzles.mjs PUZZLES_DIR OUT_JSON
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [folder, out] = process.argv.slice(2);
const index = readFileSync(join(folder, 'index.tsv'), 'latin1');
const lines = index.split(/\r?\n/).filter((line) => line.length > 0);
const column = lines[0].split('\t').indexOf('file');
const files = {};
for (const line of lines.slice(1)) {
  const name = line.split('\t')[column];
  if (name && name.endsWith('.kvz')) files[name] = readFileSync(join(folder, name), 'latin1');
}
writeFileSync(out, JSON.stringify({ index, files }));
console.log(`bundled ${Object.keys(files).length} puzzles into ${out}`);
