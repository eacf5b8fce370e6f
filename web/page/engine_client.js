// Talks to an engine worker: every call is a promise of the game's answer.
// A worker busy with long work can be ended (Cancel) and started again.
export class EngineClient {
  constructor() {
    this.start();
  }

  start() {
    this.worker = new Worker('engine_worker.js');
    this.next = 1;
    this.waiting = new Map();
    this.worker.onmessage = (event) => {
      const { id, result, error, progress } = event.data;
      const entry = this.waiting.get(id);
      if (!entry) return;
      if (progress) {
        if (entry.onProgress) entry.onProgress(progress);
        return;
      }
      this.waiting.delete(id);
      if (error !== undefined) entry.reject(new Error(error));
      else entry.resolve(result);
    };
    this.worker.onerror = (event) => {
      const failure = new Error(event.message || 'the engine failed to start');
      this.waiting.forEach((entry) => entry.reject(failure));
      this.waiting.clear();
    };
  }

  call(fn, ...args) {
    return this.callWithProgress(fn, args, null);
  }

  callWithProgress(fn, args, onProgress) {
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, onProgress });
      this.worker.postMessage({ id, fn, args });
    });
  }

  // Ends the worker and whatever it was doing; the calls waiting fail.
  restart() {
    this.worker.terminate();
    const cancelled = new Error('cancelled');
    cancelled.cancelled = true;
    this.waiting.forEach((entry) => entry.reject(cancelled));
    this.start();
  }
}
