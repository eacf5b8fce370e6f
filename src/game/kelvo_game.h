#ifndef KELVO_GAME_H
#define KELVO_GAME_H

/* The game for the browser build, as plain C: one handle per puzzle being
   played, numbers in, UTF-8 JSON out. Every returned string is the
   caller's, released with kelvo_string_free; no call throws or aborts on
   bad input: it answers {"ok":false,"error":"..."}. Rows and columns count
   from 0. Side states: 0 no line (a cross), 1 undecided, 2 line.

   Every answer about the board ("state") holds:
     {"ok":true,"rows":R,"cols":C,"mode":"play"|"edit",
      "circles":"0120...",   per cell in reading order: 0 none, 1 black, 2 white
      "right":"2101...",     per cell the state of its right side
      "below":"1120...",     per cell the state of its bottom side
      "errors":"0010...",    per cell 1 when its lines break a rule (the red tint)
      "solved":bool,"hasSolution":bool,"canUndo":bool,"canRedo":bool,"clean":bool}
   A hint or check adds "hint":{"kind":"step"|"mistakes"|"conflict"|"solved"|
   "stuck"|"several-loops"|"no-loop"|"count-stopped"|"no-mistakes",
   "text":"...", the sentence for the player, "why":"..." (a step's reason),
   "applied":bool, "step":{"row","col","side":"right"|"below","state"},
   "mistakes":[{"row","col","side","state"}], "revealed":{...}}. */

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KelvoGame KelvoGame;

/* Stops long work when it returns non-zero; asked between tries. */
typedef int (*KelvoStop)(void *context);
/* Hears a generation's progress: the try (1, 2, ...), then cells tried of all. */
typedef void (*KelvoProgress)(void *context, int tries, int done, int total);

/* A new game on an empty 6 x 6 board in play mode. */
KelvoGame *kelvo_game_new(void);
/* Ends the game and frees its handle. */
void kelvo_game_free(KelvoGame *game);
/* Frees a string that a call returned. */
void kelvo_string_free(char *text);

/* Opens a puzzle from the text of a .kvz file; the state, or the reader's error. */
char *kelvo_game_open(KelvoGame *game, const char *file_text);
/* An empty board of rows x cols (2 to 100) in play mode; the state. */
char *kelvo_game_new_board(KelvoGame *game, int rows, int cols);
/* The board now. */
char *kelvo_game_state(KelvoGame *game);
/* The puzzle as a .kvz file's text ("text"), with the player's lines when with_progress; marks the board saved. */
char *kelvo_game_save(KelvoGame *game, int with_progress);

/* A drag's run: drawn, or erased when any of its sides holds a line; the state, "changed". */
char *kelvo_game_drag(KelvoGame *game, int row0, int col0, int row1, int col1);
/* Sets every side of a straight run to `state` (0, 1, 2); the state, "changed". */
char *kelvo_game_set_run(KelvoGame *game, int row0, int col0, int row1, int col1, int state);
/* Clears every side; one step of the history. */
char *kelvo_game_clear(KelvoGame *game);
/* Goes back one change; the state, "changed". */
char *kelvo_game_undo(KelvoGame *game);
/* Goes forward one change; the state, "changed". */
char *kelvo_game_redo(KelvoGame *game);

/* What the player can enter: 0 lines until a cross is drawn, 1 lines only, 2 lines and crosses. */
void kelvo_game_set_entry(KelvoGame *game, int entry);
/* Hint: the next hint, or, asked again on the same board, the last one entered; the state with "hint". */
char *kelvo_game_hint(KelvoGame *game);
/* Check: the lines not in the one loop; the state with "hint". */
char *kelvo_game_check(KelvoGame *game);

/* Switches between play (0) and edit (1) mode as the window's Edit/Play command does; the state. */
char *kelvo_game_set_mode(KelvoGame *game, int mode);
/* Edit mode: a click on a cell with button 0 left, 1 right, 2 middle, as the window's; the state, "changed". */
char *kelvo_game_edit_click(KelvoGame *game, int row, int col, int button);

/* A random puzzle of a level (1 easy .. 4 expert) with symmetry 0 none, 1 half, 2 quarter, from seed
   on; {"ok":true,"text":".kvz text","seed":S,"tries":N,"command":"kelvo-cli generate ..."} or
   {"ok":false,"error":"...","stopped":bool}. `stop` and `progress` may be null. */
char *kelvo_generate(int rows, int cols, int level, int symmetry, unsigned seed, KelvoStop stop,
                     KelvoProgress progress, void *context);

/* The collection: the entries of an index.tsv text with the states from the records' JSON
   ({"puzzles":{"file":{"lines":"...","solved":"2026-12-16"}}}); {"ok":true,"entries":[{"file","rows",
   "cols","circles","level","state":"not-started"|"in-progress"|"solved","text":"Solved 2026-12-16"}]}. */
char *kelvo_collection(const char *index_text, const char *records_json);
/* The next unsolved puzzle of `file`'s level after it: {"ok":true,"file":"..."} or {"ok":true,"file":null}. */
char *kelvo_collection_next(const char *index_text, const char *records_json, const char *file);
/* The records with the game's lines noted for `file` (solved on `today` when its loop is complete): the new
   records (an object: keep JSON.stringify of it) in "records", and "changed". */
char *kelvo_collection_note(KelvoGame *game, const char *records_json, const char *file, const char *today);
/* Puts a record's lines back on the board of the open puzzle, as where the player left off (a new history); the state. */
char *kelvo_game_restore_lines(KelvoGame *game, const char *lines);

#ifdef __cplusplus
}
#endif

#endif
