// The engine and the game, away from the page's thread: one game per
// worker. Messages in: {id, fn, args} calls a function of the game's C
// surface (those that act on a game get this worker's game first);
// {id, fn: 'generate', args} makes a random puzzle and reports its progress
// as {id, progress}. Messages out: {id, result} with the parsed JSON answer,
// or {id, error}.
/* global KelvoModule */
importScripts('kelvo.js');

const ready = KelvoModule();
let game = 0;

// Passes text as the bytes of its characters (each 0-255), so that a file
// read byte for byte reaches the reader unchanged.
function bytesArgument(module, text) {
  const pointer = module._malloc(text.length + 1);
  for (let i = 0; i < text.length; i++) module.HEAPU8[pointer + i] = text.charCodeAt(i) & 0xff;
  module.HEAPU8[pointer + text.length] = 0;
  return pointer;
}

function call(module, fn, args) {
  const pointers = [];
  const values = args.map((arg) => {
    if (typeof arg !== 'string') return arg;
    const pointer = bytesArgument(module, arg);
    pointers.push(pointer);
    return pointer;
  });
  try {
    const answer = module['_' + fn](...values);
    const text = module.UTF8ToString(answer);
    module._kelvo_string_free(answer);
    return JSON.parse(text);
  } finally {
    pointers.forEach((pointer) => module._free(pointer));
  }
}

// Progress goes out at most every 100 ms, and whenever a new try begins.
function generate(module, id, args) {
  let last = 0;
  let lastTry = 0;
  const progress = module.addFunction((context, tries, done, total) => {
    const now = Date.now();
    if (tries === lastTry && now - last < 100) return;
    last = now;
    lastTry = tries;
    postMessage({ id, progress: { tries, done, total } });
  }, 'viiii');
  try {
    return call(module, 'kelvo_generate', [...args, 0, progress, 0]);
  } finally {
    module.removeFunction(progress);
  }
}

onmessage = async (event) => {
  const { id, fn, args = [] } = event.data;
  try {
    const module = await ready;
    if (!game) game = module._kelvo_game_new();
    let result;
    if (fn === 'generate') result = generate(module, id, args);
    else if (fn.startsWith('kelvo_game_') || fn === 'kelvo_collection_note') result = call(module, fn, [game, ...args]);
    else result = call(module, fn, args);
    postMessage({ id, result });
  } catch (error) {
    postMessage({ id, error: String(error && error.message ? error.message : error) });
  }
};
