// The board as the window paints it: a cell is 10 x scale pixels with a
// one-pixel grey border, circles inset by two pixels, lines four pixels wide
// from the centre to the sides, a two-pixel black frame around the grid.
// Positions are worked out in the window's pixels and rounded to device
// pixels as the window's canvas rounds them, so lines stay crisp at any
// device pixel ratio.

export const kMinScale = 2;
export const kMaxScale = 10;
const kMargin = 10; // background around the frame, in pixels

export function cellPitch(scale) {
  return 10 * scale;
}

// Where the grid starts and how large the whole picture is, in pixels.
export function boardLayout(rows, cols, scale) {
  const pitch = cellPitch(scale);
  const left = kMargin + 2;
  const top = kMargin + 2;
  return { pitch, left, top, width: left * 2 + cols * pitch, height: top * 2 + rows * pitch };
}

// The cell a point falls in, as the window's drag tells it: a cell holds the
// pixels right of and below its left and top border lines, up to and
// including the first pixels of its neighbours' lines. Null outside.
export function cellAt(layout, rows, cols, x, y) {
  const col = Math.ceil((x - layout.left) / layout.pitch) - 1;
  const row = Math.ceil((y - layout.top) / layout.pitch) - 1;
  if (row < 0 || col < 0 || row >= rows || col >= cols) return null;
  return { row, col };
}

// The end of a drag that started at `start` with the pointer over `cell`:
// the cell itself when it lies in the start's row or column, else the end
// stays where it was.
export function dragEnd(start, end, cell) {
  if (!cell) return end;
  return cell.row === start.row || cell.col === start.col ? cell : end;
}

// The scale after one zoom step (+1 in, -1 out), within the window's limits.
export function zoomed(scale, step) {
  return Math.min(kMaxScale, Math.max(kMinScale, scale + step));
}

// The largest scale, from 2 up to `preferred`, at which the board fits.
export function fittingScale(rows, cols, width, height, preferred) {
  for (let scale = preferred; scale > kMinScale; scale--) {
    const layout = boardLayout(rows, cols, scale);
    if (layout.width <= width && layout.height <= height) return scale;
  }
  return kMinScale;
}

class TDevice {
  constructor(ratio) {
    this.ratio = ratio;
  }
  x(value) {
    return Math.floor(value * this.ratio + 0.5);
  }
  width(value) {
    return Math.max(Math.round(value * this.ratio), 1);
  }
}

// A level or upright line with a square end, as the window draws a wide
// pen: every point from (x0, y0) to (x1, y1), `width` pixels across.
function straightLine(ctx, device, x0, y0, x1, y1, width) {
  const w = device.width(width);
  const lo = -Math.floor(w / 2);
  const left = device.x(Math.min(x0, x1)) + lo;
  const top = device.x(Math.min(y0, y1)) + lo;
  ctx.fillRect(left, top, device.x(Math.max(x0, x1)) + lo + w - left, device.x(Math.max(y0, y1)) + lo + w - top);
}

// A circle is painted once for each size and kind, then copied: a path
// with its fill and outline costs far more than a copy, and a board has
// hundreds of circles of one size.
const sprites = new Map();

function circleSprite(kind, width, height, thin, colors) {
  const key = `${kind} ${width} ${height} ${thin} ${colors.black} ${colors.white} ${colors.circleEdge}`;
  let sprite = sprites.get(key);
  if (!sprite) {
    sprite = document.createElement('canvas');
    sprite.width = width;
    sprite.height = height;
    const ctx = sprite.getContext('2d');
    ctx.beginPath();
    ctx.ellipse(width / 2, height / 2, width / 2 - thin / 2, height / 2 - thin / 2, 0, 0, 2 * Math.PI);
    ctx.fillStyle = kind === 1 ? colors.black : colors.white;
    ctx.fill();
    ctx.lineWidth = thin;
    ctx.strokeStyle = colors.circleEdge;
    ctx.stroke();
    if (sprites.size > 32) sprites.clear(); // only a few sizes are ever in use
    sprites.set(key, sprite);
  }
  return sprite;
}

function paintCell(ctx, device, colors, x, y, pitch, cell) {
  const right = device.x(x + pitch);
  const bottom = device.x(y + pitch);
  const left = device.x(x);
  const top = device.x(y);
  ctx.fillStyle = cell.error ? colors.error : colors.cell;
  ctx.fillRect(left, top, right - left, bottom - top);
  const thin = device.width(1);
  ctx.fillStyle = colors.border;
  ctx.fillRect(left, top, right - left, thin);
  ctx.fillRect(left, device.x(y + pitch - 1), right - left, thin);
  ctx.fillRect(left, top, thin, bottom - top);
  ctx.fillRect(device.x(x + pitch - 1), top, thin, bottom - top);
  if (cell.circle === 1 || cell.circle === 2) {
    const x1 = device.x(x + 2);
    const y1 = device.x(y + 2);
    ctx.drawImage(circleSprite(cell.circle, device.x(x + pitch - 2) - x1, device.x(y + pitch - 2) - y1, thin, colors),
                  x1, y1);
  }
  ctx.fillStyle = colors.line;
  const cx = x + pitch / 2;
  const cy = y + pitch / 2;
  if (cell.top) straightLine(ctx, device, cx, cy, cx, y + 2, 4);
  if (cell.bottom) straightLine(ctx, device, cx, cy, cx, y + pitch - 1, 4);
  if (cell.left) straightLine(ctx, device, cx, cy, x + 2, cy, 4);
  if (cell.right) straightLine(ctx, device, cx, cy, x + pitch - 1, cy, 4);
}

// What the game's state says of cell (r, c), with the sides it shares.
export function cellOf(state, r, c) {
  const i = r * state.cols + c;
  const line = (text, at) => text[at] === '2';
  return {
    circle: Number(state.circles[i]),
    error: state.errors[i] === '1',
    right: line(state.right, i),
    bottom: line(state.below, i),
    left: c > 0 && line(state.right, i - 1),
    top: r > 0 && line(state.below, i - state.cols),
  };
}

// Paints the whole board on `ctx`, a canvas of the layout's size times the
// device ratio.
export function paintBoard(ctx, state, scale, ratio, colors) {
  const device = new TDevice(ratio);
  const layout = boardLayout(state.rows, state.cols, scale);
  ctx.fillStyle = colors.background;
  ctx.fillRect(0, 0, device.x(layout.width), device.x(layout.height));
  ctx.fillStyle = colors.frame;
  const frameLeft = device.x(layout.left - 2);
  const frameTop = device.x(layout.top - 2);
  ctx.fillRect(frameLeft, frameTop, device.x(layout.left + state.cols * layout.pitch + 2) - frameLeft,
               device.x(layout.top + state.rows * layout.pitch + 2) - frameTop);
  for (let r = 0; r < state.rows; r++)
    for (let c = 0; c < state.cols; c++)
      paintCell(ctx, device, colors, layout.left + c * layout.pitch, layout.top + r * layout.pitch, layout.pitch,
                cellOf(state, r, c));
}

// The cells whose picture differs between two states of one board: a
// changed side shows in both of its cells.
export function changedCells(previous, state) {
  const changed = [];
  for (let r = 0; r < state.rows; r++)
    for (let c = 0; c < state.cols; c++) {
      const a = cellOf(previous, r, c);
      const b = cellOf(state, r, c);
      if (Object.keys(b).some((key) => a[key] !== b[key])) changed.push({ row: r, col: c });
    }
  return changed;
}

// Paints `cells` again, in reading order as the whole board is painted, so
// that a line's end over a neighbour's border is covered the same way.
export function paintCells(ctx, state, cells, scale, ratio, colors) {
  const device = new TDevice(ratio);
  const layout = boardLayout(state.rows, state.cols, scale);
  for (const { row, col } of cells)
    paintCell(ctx, device, colors, layout.left + col * layout.pitch, layout.top + row * layout.pitch, layout.pitch,
              cellOf(state, row, col));
}

function centreOf(layout, row, col) {
  return { x: layout.left + col * layout.pitch + layout.pitch / 2, y: layout.top + row * layout.pitch + layout.pitch / 2 };
}

// The line of a drag in progress, from the start's centre to the end's.
export function paintPreview(ctx, layout, ratio, color, start, end) {
  const device = new TDevice(ratio);
  const a = centreOf(layout, start.row, start.col);
  const b = centreOf(layout, end.row, end.col);
  ctx.fillStyle = color;
  straightLine(ctx, device, a.x, a.y, b.x, b.y, 4);
}

// The marks of a hint or a check: a line (or a cross for "no line") over
// one side, in the hint's, the mistake's or the revealed side's colour.
export function paintMarks(ctx, layout, ratio, colors, marks) {
  const device = new TDevice(ratio);
  const pitch = layout.pitch;
  const width = Math.max(3, pitch / 6);
  for (const mark of marks) {
    const color = colors[mark.kind];
    const { x, y } = centreOf(layout, mark.row, mark.col);
    const dx = mark.side === 'right' ? pitch : 0;
    const dy = mark.side === 'below' ? pitch : 0;
    if (mark.state === 2) {
      ctx.fillStyle = color;
      straightLine(ctx, device, x, y, x + dx, y + dy, width);
      continue;
    }
    const mx = x + dx / 2;
    const my = y + dy / 2;
    const arm = pitch / 5;
    ctx.strokeStyle = color;
    ctx.lineWidth = device.width(width);
    ctx.lineCap = 'square';
    ctx.beginPath();
    ctx.moveTo(device.x(mx - arm), device.x(my - arm));
    ctx.lineTo(device.x(mx + arm), device.x(my + arm));
    ctx.moveTo(device.x(mx - arm), device.x(my + arm));
    ctx.lineTo(device.x(mx + arm), device.x(my - arm));
    ctx.stroke();
  }
}

// The keyboard's cell: a dashed square inside the cell's border.
export function paintCursor(ctx, layout, ratio, colors, cursor) {
  const device = new TDevice(ratio);
  const x = layout.left + cursor.col * layout.pitch;
  const y = layout.top + cursor.row * layout.pitch;
  const w = device.width(2);
  ctx.strokeStyle = colors.frame;
  ctx.lineWidth = w;
  ctx.setLineDash([device.width(4), device.width(3)]);
  ctx.strokeRect(device.x(x + 3) + w / 2, device.x(y + 3) + w / 2, device.x(x + layout.pitch - 3) - device.x(x + 3) - w,
                 device.x(y + layout.pitch - 3) - device.x(y + 3) - w);
  ctx.setLineDash([]);
}
