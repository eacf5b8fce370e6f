// The browser's storage, where the player's records and the game in play
// are kept. Storage may be disabled or full: reading then gives nothing,
// and a failed write leaves what was kept before as it was.
const kRecordsKey = 'kelvo.collection';
const kCurrentKey = 'kelvo.current';

function store() {
  try {
    return window.localStorage;
  } catch {
    return null; // storage disabled (a blocked site, some private modes)
  }
}

function read(key) {
  const where = store();
  if (!where) return null;
  try {
    return where.getItem(key);
  } catch {
    return null;
  }
}

// Throws an Error whose message is a line for the player.
function write(key, value) {
  const where = store();
  if (!where) throw new Error('This browser keeps nothing for this page (storage is disabled): progress is not kept.');
  try {
    where.setItem(key, value);
  } catch (error) {
    const full = error && (error.name === 'QuotaExceededError' || error.code === 22);
    throw new Error(full ? 'The browser\'s storage for this page is full: the latest progress was not kept.'
                         : 'The browser refused to keep progress: ' + error.message);
  }
}

export function loadRecords() {
  return read(kRecordsKey) || '';
}

export function saveRecords(json) {
  write(kRecordsKey, json);
}

// Records that could not be read are set aside, never overwritten.
export function keepDamagedRecords(text) {
  try {
    write(`${kRecordsKey}.damaged-${Date.now()}`, text);
  } catch {
    // nowhere to set them aside: they stay under their key until a write succeeds
  }
}

export function loadCurrent() {
  try {
    return JSON.parse(read(kCurrentKey) || 'null');
  } catch {
    return null;
  }
}

export function saveCurrent(current) {
  write(kCurrentKey, JSON.stringify(current));
}

export function storageWorks() {
  return store() !== null;
}
