// The page: draws the game's board, turns pointer, touch and keys into the
// game's moves, and keeps the player's progress in the browser. Every rule
// of the game (moves, undo, hints, checks, the collection's records) is the
// engine's, answered by a worker; the page only shows its answers.
import { EngineClient } from './engine_client.js';
import * as view from './board_view.js';
import * as storage from './storage.js';

const $ = (id) => document.getElementById(id);
const kLevelNames = { 1: 'Easy', 2: 'Medium', 3: 'Hard', 4: 'Expert' };
const kLongPress = 500; // ms a touch holds still before its drag erases

const engine = new EngineClient();
let colors = null;
let bundle = { index: '', files: {} };
let state = null;
let scale = 3;
let marks = [];
let drag = null; // {start, end, erase, pointerId, timer}
let cursor = { row: 0, col: 0 };
let current = { name: 'Unknown', file: null, text: null }; // the puzzle in play
let records = { puzzles: {} };
let busy = false;
let wasSolved = false;
let keyboardUsed = false; // the cursor shows once the keys move it
const touches = new Map(); // touch pointers on the board, for a pinch
let pinch = null;

const canvas = $('board');
const ctx = canvas.getContext('2d');
let picture = null; // the board as last painted, without marks or preview

function ratio() {
  return window.devicePixelRatio || 1;
}

function layout() {
  return view.boardLayout(state.rows, state.cols, scale);
}

// ---- Drawing ----------------------------------------------------------------

// Paints the board; where only some cells changed since the last picture at
// the same size, only those.
function paintPicture(previous) {
  const size = layout();
  const dpr = ratio();
  const width = Math.floor(size.width * dpr + 0.5);
  const height = Math.floor(size.height * dpr + 0.5);
  const sameSize = picture && picture.width === width && picture.height === height && previous &&
    previous.rows === state.rows && previous.cols === state.cols;
  if (!picture || picture.width !== width || picture.height !== height) {
    picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
  }
  if (sameSize) view.paintCells(picture.getContext('2d'), state, view.changedCells(previous, state), scale, dpr, colors);
  else view.paintBoard(picture.getContext('2d'), state, scale, dpr, colors);
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  canvas.style.width = `${width / dpr}px`;
  canvas.style.height = `${height / dpr}px`;
}

function show() {
  const dpr = ratio();
  ctx.drawImage(picture, 0, 0);
  view.paintMarks(ctx, layout(), dpr, colors, marks);
  if (drag && drag.end) view.paintPreview(ctx, layout(), dpr, drag.erase ? colors.mistake : colors.preview, drag.start, drag.end);
  if (document.activeElement === canvas && keyboardUsed) view.paintCursor(ctx, layout(), dpr, colors, cursor);
}

function redraw(previous) {
  performance.mark('kelvo-redraw-start');
  paintPicture(previous);
  show();
  performance.measure(previous ? 'kelvo-redraw-changed' : 'kelvo-redraw-whole', 'kelvo-redraw-start');
}

// ---- The game's answers ------------------------------------------------------

function say(text) {
  $('status').textContent = text;
}

function problem(text) {
  const line = $('problem');
  line.textContent = text;
  line.hidden = !text;
}

function updateControls() {
  const idle = !busy && state;
  $('undo').disabled = !idle || !state.canUndo;
  $('redo').disabled = !idle || !state.canRedo;
  for (const id of ['hint', 'check', 'reset', 'save', 'save-progress', 'open', 'random', 'collection'])
    $(id).disabled = !idle;
  $('zoom').textContent = String(scale);
  $('zoom-out').disabled = scale <= view.kMinScale;
  $('zoom-in').disabled = scale >= view.kMaxScale;
  $('cancel-work').hidden = !busy;
  $('caption').textContent = `${current.name} — ${state ? `${state.rows} × ${state.cols}` : ''}`;
  if (state)
    canvas.setAttribute('aria-label', `Board, ${state.rows} rows by ${state.cols} columns` +
                        (state.solved ? ', solved' : '') + `; cell row ${cursor.row + 1}, column ${cursor.col + 1}`);
}

// Takes a state the game answered with; a failure's error is returned.
function take(answer) {
  if (!answer || !answer.ok) return answer ? answer.error : 'no answer';
  const previous = state;
  state = answer;
  cursor.row = Math.min(cursor.row, state.rows - 1);
  cursor.col = Math.min(cursor.col, state.cols - 1);
  redraw(previous);
  const solved = state.solved && state.mode === 'play';
  $('solved').hidden = !solved;
  if (solved && !wasSolved) say('Solved! The loop is complete.');
  wasSolved = solved;
  updateControls();
  return '';
}

function today() {
  const now = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

// Notes the board's lines: in the collection's records for a bundled
// puzzle, else as the game in play. A storage that fails keeps what it had.
async function keepProgress() {
  try {
    const key = current.file || 'current';
    const kept = current.file ? records : { puzzles: {} };
    const noted = await engine.call('kelvo_collection_note', JSON.stringify(kept), key, today());
    if (!noted.ok) return;
    if (current.file) {
      if (noted.changed) {
        storage.saveRecords(JSON.stringify(noted.records));
        records = noted.records;
      }
      storage.saveCurrent({ file: current.file });
    } else {
      const lines = noted.records.puzzles.current ? noted.records.puzzles.current.lines : '';
      storage.saveCurrent({ name: current.name, text: current.text, lines });
    }
  } catch (error) {
    if (!error.cancelled) problem(error.message);
  }
}

// A move's answer: the new board, marks gone, progress kept.
async function moved(answer) {
  const error = take(answer);
  if (error) {
    say(error);
    return;
  }
  if (answer.changed) {
    marks = [];
    show();
    if (!state.solved) say('');
    await keepProgress();
  }
}

async function run(fn, ...args) {
  if (busy) return;
  try {
    await moved(await engine.call(fn, ...args));
  } catch (error) {
    if (!error.cancelled) say(error.message);
  }
}

// Opens a puzzle's text as the game in play; the board stays as it was when
// the game refuses it.
async function openText(text, name, file, lines) {
  const answer = await engine.call('kelvo_game_open', text);
  if (!answer.ok) return `${name}: ${answer.error}`;
  current = { name, file, text: file ? null : text };
  marks = [];
  wasSolved = true; // a puzzle opened solved gets no notice
  fitScale(answer);
  state = null; // another board: painted whole
  take(answer);
  wasSolved = state.solved;
  if (lines) {
    const restored = await engine.call('kelvo_game_restore_lines', lines);
    if (restored.ok) take(restored);
    wasSolved = state.solved;
  }
  say('');
  problem('');
  try {
    storage.saveCurrent(file ? { file } : { name, text, lines: lines || '' });
  } catch (error) {
    problem(error.message);
  }
  return '';
}

// The largest scale up to the window's first one at which the board fits.
function fitScale(board) {
  const room = $('board-scroll').parentElement.clientWidth || window.innerWidth;
  scale = view.fittingScale(board.rows, board.cols, room, Math.max(window.innerHeight - 180, 200), 3);
}

async function openBundled(file) {
  const text = bundle.files[file];
  if (text === undefined) return `${file}: not in the collection`;
  const record = records.puzzles[file];
  return openText(text, file, file, record && record.lines);
}

// ---- Commands ----------------------------------------------------------------

async function withWork(label, work) {
  busy = true;
  updateControls();
  say(label);
  try {
    return await work();
  } finally {
    busy = false;
    updateControls();
  }
}

function hintMarks(hint) {
  const found = [];
  for (const m of hint.mistakes || []) found.push({ ...m, kind: 'mistake' });
  if (hint.step && !hint.applied) found.push({ ...hint.step, kind: 'hint' });
  if (hint.revealed && hint.applied) found.push({ ...hint.revealed, kind: 'revealed' });
  return found;
}

async function analyse(fn) {
  if (busy || !state) return;
  // Cancel ends the worker: the board is reopened as it is now.
  const saved = await engine.call('kelvo_game_save', 1);
  try {
    const answer = await withWork('Thinking…', () => engine.call(fn));
    const error = take(answer);
    if (error) {
      say(error);
      return;
    }
    marks = answer.hint.applied ? hintMarks(answer.hint).filter((m) => m.kind === 'revealed') : hintMarks(answer.hint);
    show();
    say(answer.hint.text);
    if (answer.hint.applied) await keepProgress();
  } catch (error) {
    if (!error.cancelled) {
      say(error.message);
      return;
    }
    say('');
    if (saved.ok) {
      const reopened = await engine.call('kelvo_game_open', saved.text);
      take(reopened);
    }
  }
}

function download(text, name) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

async function save(withProgress) {
  if (busy) return;
  const answer = await engine.call('kelvo_game_save', withProgress ? 1 : 0);
  if (!answer.ok) {
    say(answer.error);
    return;
  }
  take(answer);
  const base = current.name.split('/').pop();
  download(answer.text, base.endsWith('.kvz') ? base : 'puzzle.kvz');
}

async function openChosenFile(file) {
  const allowed = await engine.call('kelvo_web_file_check', file.name, file.size);
  if (!allowed.ok) {
    problem(allowed.error);
    return;
  }
  let text;
  try {
    const bytes = new Uint8Array(await file.arrayBuffer());
    text = '';
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  } catch (error) {
    problem(`${file.name}: ${error.message}`);
    return;
  }
  const error = await openText(text, file.name, null, null);
  problem(error);
}

function zoomTo(next) {
  if (!state || next === scale) return;
  scale = next;
  redraw();
  updateControls();
}

// ---- New Random Puzzle: its own worker, ended by Cancel ----------------------

let generator = null;

function randomSeed() {
  return Math.floor(Math.random() * 1000000);
}

async function makeRandom() {
  const rows = Number($('random-rows').value);
  const cols = Number($('random-cols').value);
  const level = Number($('random-level').value);
  const symmetry = Number($('random-symmetry').value);
  const seed = Number($('random-seed').value);
  const note = $('random-note');
  const bar = $('random-progress');
  if (!(rows >= 2 && rows <= 30 && cols >= 2 && cols <= 30)) {
    note.textContent = 'Rows and columns are 2 to 30.';
    return;
  }
  if (!generator) generator = new EngineClient();
  $('random-make').disabled = true;
  bar.hidden = false;
  bar.value = 0;
  note.textContent = 'Making the puzzle…';
  try {
    const made = await generator.callWithProgress('generate', [rows, cols, level, symmetry, seed >>> 0], (p) => {
      bar.value = p.total > 0 ? p.done / p.total : 0;
      note.textContent = `Try ${p.tries}: ${p.done} of ${p.total} circles tried`;
    });
    if (!made.ok) {
      note.textContent = made.error;
      return;
    }
    $('random-dialog').close();
    const error = await openText(made.text, `Random ${rows} × ${cols}, seed ${made.seed}`, null, null);
    problem(error);
    if (!error) say(`The same puzzle: ${made.command}`);
  } catch (error) {
    note.textContent = error.cancelled ? 'Cancelled.' : error.message;
  } finally {
    $('random-make').disabled = false;
    bar.hidden = true;
  }
}

function cancelRandom() {
  if ($('random-make').disabled && generator) {
    generator.restart();
    return;
  }
  $('random-dialog').close();
}

// ---- Collection ----------------------------------------------------------------

async function showCollection() {
  const list = await engine.call('kelvo_collection', bundle.index, JSON.stringify(records));
  if (!list.ok) {
    problem(list.error);
    return;
  }
  const level = Number($('collection-level').value);
  const items = $('collection-list');
  items.replaceChildren();
  for (const entry of list.entries.filter((e) => e.level === level)) {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.type = 'button';
    button.className = `${entry.state}-entry`;
    button.textContent = `${entry.file.replace(/\.kvz$/, '')} · ${entry.rows} × ${entry.cols} · ${entry.text}`;
    button.addEventListener('click', async () => {
      $('collection-dialog').close();
      problem(await openBundled(entry.file));
    });
    item.appendChild(button);
    items.appendChild(item);
  }
}

async function nextUnsolved() {
  const level = Number($('collection-level').value);
  const from = current.file && bundle.files[current.file] !== undefined ? current.file
    : Object.keys(bundle.files).find((f) => f.startsWith(`${level}-`)) || '';
  const next = await engine.call('kelvo_collection_next', bundle.index, JSON.stringify(records), from);
  if (!next.ok) {
    problem(next.error);
    return;
  }
  $('collection-dialog').close();
  if (next.file) problem(await openBundled(next.file));
  else say('Every puzzle of this level is solved.');
}

// ---- Pointer, touch and keys -------------------------------------------------

function pointOf(event) {
  const box = canvas.getBoundingClientRect();
  return { x: event.clientX - box.left, y: event.clientY - box.top };
}

function cellOf(event) {
  const { x, y } = pointOf(event);
  return view.cellAt(layout(), state.rows, state.cols, x, y);
}

function startPinch() {
  const [a, b] = [...touches.values()];
  pinch = { distance: Math.hypot(a.x - b.x, a.y - b.y), mid: { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 } };
  if (drag) {
    clearTimeout(drag.timer);
    drag = null;
    show();
  }
}

function movePinch() {
  const [a, b] = [...touches.values()];
  const distance = Math.hypot(a.x - b.x, a.y - b.y);
  const mid = { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
  const scroller = $('board-scroll');
  scroller.scrollLeft -= mid.x - pinch.mid.x;
  scroller.scrollTop -= mid.y - pinch.mid.y;
  pinch.mid = mid;
  if (distance > pinch.distance * 1.25 || distance < pinch.distance * 0.8) {
    zoomTo(view.zoomed(scale, distance > pinch.distance ? 1 : -1));
    pinch.distance = distance;
  }
}

canvas.addEventListener('pointerdown', (event) => {
  if (!state || busy) return;
  if (event.pointerType === 'touch') {
    touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (touches.size === 2) {
      startPinch();
      return;
    }
    if (touches.size > 2) return;
  }
  if (drag) return; // one drag at a time
  const cell = cellOf(event);
  if (!cell) return;
  event.preventDefault();
  canvas.focus({ preventScroll: true });
  try {
    canvas.setPointerCapture(event.pointerId);
  } catch {
    // a pointer the browser does not know (a synthetic event): no capture
  }
  const erase = event.button === 2 || (event.pointerType !== 'mouse' && $('erase').getAttribute('aria-pressed') === 'true');
  drag = { start: cell, end: cell, erase, pointerId: event.pointerId, timer: 0 };
  if (event.pointerType === 'touch' && !erase) {
    drag.timer = setTimeout(() => {
      if (drag && drag.end.row === drag.start.row && drag.end.col === drag.start.col) {
        drag.erase = true;
        if (navigator.vibrate) navigator.vibrate(20);
        show();
      }
    }, kLongPress);
  }
  cursor = { ...cell };
  show();
});

canvas.addEventListener('pointermove', (event) => {
  if (touches.has(event.pointerId)) touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
  if (pinch && touches.size === 2) {
    movePinch();
    return;
  }
  if (!drag || event.pointerId !== drag.pointerId) return;
  const end = view.dragEnd(drag.start, drag.end, cellOf(event));
  if (end.row !== drag.end.row || end.col !== drag.end.col) {
    drag.end = end;
    clearTimeout(drag.timer);
    show();
  }
});

async function finishDrag(event) {
  touches.delete(event.pointerId);
  if (touches.size < 2) pinch = null;
  if (!drag || event.pointerId !== drag.pointerId) return;
  const { start, end, erase, timer } = drag;
  clearTimeout(timer);
  drag = null;
  cursor = { ...end };
  show();
  if (event.type === 'pointercancel' || (start.row === end.row && start.col === end.col)) return;
  if (erase) await run('kelvo_game_set_run', start.row, start.col, end.row, end.col, 1);
  else await run('kelvo_game_drag', start.row, start.col, end.row, end.col);
}

canvas.addEventListener('pointerup', finishDrag);
canvas.addEventListener('pointercancel', finishDrag);
canvas.addEventListener('contextmenu', (event) => event.preventDefault());
canvas.addEventListener('wheel', (event) => {
  if (!event.ctrlKey) return;
  event.preventDefault();
  zoomTo(view.zoomed(scale, event.deltaY < 0 ? 1 : -1));
}, { passive: false });

canvas.addEventListener('focus', () => show());
canvas.addEventListener('blur', () => show());

const kArrows = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };

canvas.addEventListener('keydown', async (event) => {
  const step = kArrows[event.key];
  if (!step || !state || event.ctrlKey || event.altKey || event.metaKey) return;
  event.preventDefault();
  keyboardUsed = true;
  const next = { row: cursor.row + step[0], col: cursor.col + step[1] };
  if (next.row < 0 || next.col < 0 || next.row >= state.rows || next.col >= state.cols) return;
  const from = cursor;
  cursor = next;
  updateControls();
  show();
  if (event.shiftKey) await run('kelvo_game_drag', from.row, from.col, next.row, next.col);
});

document.addEventListener('keydown', (event) => {
  if (document.querySelector('dialog[open]')) return;
  const inField = ['INPUT', 'SELECT', 'TEXTAREA'].includes(document.activeElement.tagName);
  const key = event.key.toLowerCase();
  const ctrl = event.ctrlKey || event.metaKey;
  let handled = true;
  if (ctrl && key === 'z' && !event.shiftKey) run('kelvo_game_undo');
  else if (ctrl && ((key === 'z' && event.shiftKey) || key === 'y')) run('kelvo_game_redo');
  else if (ctrl && key === 'o' && event.shiftKey) $('collection').click();
  else if (ctrl && key === 'o') $('open').click();
  else if (ctrl && key === 'n' && event.shiftKey) $('random').click();
  else if (ctrl && key === 's') save(false);
  else if (ctrl || event.altKey || inField) handled = false;
  else if (key === 'h') analyse('kelvo_game_hint');
  else if (key === 'c') analyse('kelvo_game_check');
  else if (key === '+' || key === '=') zoomTo(view.zoomed(scale, 1));
  else if (key === '-') zoomTo(view.zoomed(scale, -1));
  else handled = false;
  if (handled) event.preventDefault();
});

// ---- Wiring --------------------------------------------------------------------

function wire() {
  $('undo').addEventListener('click', () => run('kelvo_game_undo'));
  $('redo').addEventListener('click', () => run('kelvo_game_redo'));
  $('reset').addEventListener('click', () => run('kelvo_game_clear'));
  $('hint').addEventListener('click', () => analyse('kelvo_game_hint'));
  $('check').addEventListener('click', () => analyse('kelvo_game_check'));
  $('cancel-work').addEventListener('click', () => engine.restart());
  $('zoom-in').addEventListener('click', () => zoomTo(view.zoomed(scale, 1)));
  $('zoom-out').addEventListener('click', () => zoomTo(view.zoomed(scale, -1)));
  $('erase').addEventListener('click', (event) => {
    const on = event.currentTarget.getAttribute('aria-pressed') !== 'true';
    event.currentTarget.setAttribute('aria-pressed', String(on));
  });
  $('save').addEventListener('click', () => save(false));
  $('save-progress').addEventListener('click', () => save(true));
  $('open').addEventListener('click', () => $('open-file').click());
  $('open-file').addEventListener('change', async (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) await openChosenFile(file);
  });
  $('random').addEventListener('click', () => {
    $('random-seed').value = String(randomSeed());
    $('random-note').textContent = '';
    $('random-dialog').showModal();
  });
  $('random-form').addEventListener('submit', (event) => {
    event.preventDefault();
    makeRandom();
  });
  $('random-cancel').addEventListener('click', cancelRandom);
  $('random-dialog').addEventListener('cancel', (event) => {
    if ($('random-make').disabled) {
      event.preventDefault();
      cancelRandom();
    }
  });
  $('collection').addEventListener('click', async () => {
    if (current.file) $('collection-level').value = current.file[0];
    await showCollection();
    $('collection-dialog').showModal();
  });
  $('collection-level').addEventListener('change', showCollection);
  $('collection-next').addEventListener('click', nextUnsolved);
  $('collection-close').addEventListener('click', () => $('collection-dialog').close());
  window.matchMedia(`(resolution: ${ratio()}dppx)`).addEventListener('change', () => redraw());
  window.addEventListener('resize', () => {
    if (state) redraw();
  });
}

function loadRecords() {
  const text = storage.loadRecords();
  if (!text) return;
  try {
    records = JSON.parse(text);
    if (!records || typeof records.puzzles !== 'object') throw new Error('no records');
  } catch {
    records = { puzzles: {} };
    problem('The progress kept in this browser could not be read; it is left as it was, and new progress starts empty.');
    storage.keepDamagedRecords(text);
  }
}

async function start() {
  wire();
  [colors, bundle] = await Promise.all([engine.call('kelvo_web_colors'),
                                        fetch('puzzles.json', { mode: 'cors', credentials: 'same-origin' }).then((response) => response.json())]);
  loadRecords();
  if (!storage.storageWorks()) problem('This browser keeps nothing for this page (storage is disabled): progress is not kept.');
  const kept = storage.loadCurrent();
  let error = 'nothing kept';
  if (kept && kept.file) error = await openBundled(kept.file);
  else if (kept && kept.text) error = await openText(kept.text, kept.name || 'Unknown', null, kept.lines);
  if (error) {
    const first = Object.keys(bundle.files).find((file) => file.startsWith('1-')) || Object.keys(bundle.files)[0];
    await openBundled(first);
  }
  // Read-only looks for tests and the curious: the board's answer and its geometry.
  window.kelvo = { state: () => state, layout: () => layout(), scale: () => scale };
  performance.mark('kelvo-first-board');
  document.body.dataset.ready = 'true';
  // Offline once loaded: the site's files are kept, and a spare worker for
  // New Random is started now rather than fetched when it is asked for.
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('service_worker.js').catch(() => {});
  setTimeout(() => {
    if (!generator) generator = new EngineClient();
  }, 2000);
}

start().catch((error) => problem(`Kelvo could not start: ${error.message}`));
