<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Kelvo by:</source>
        <translation>Kelvo von:</translation>
    </message>
    <message>
        <source>The Kelvo team</source>
        <translation>Das Kelvo-Team</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>%1 by %2 board</source>
        <translation>Brett mit %1 x %2 Zellen</translation>
    </message>
    <message>
        <source>edit mode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>solution known</source>
        <translation>Lösung bekannt</translation>
    </message>
    <message>
        <source>no solution known</source>
        <translation>keine Lösung bekannt</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) drawn</source>
        <translation>
            <numerusform>%n Linie gezogen</numerusform>
            <numerusform>%n Linien gezogen</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Rätselbrett</translation>
    </message>
    <message>
        <source>cursor at row %1, column %2</source>
        <translation>Cursor in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>schwarzer Kreis</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>weißer Kreis</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>Linien: %1</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>keine Linie: %1</translation>
    </message>
</context>
<context>
    <name>TCollectionForm</name>
    <message>
        <source>%1 (first set)</source>
        <translation>%1 (erste Reihe)</translation>
    </message>
    <message>
        <source>Puzzle Collection</source>
        <translation>Rätselsammlung</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Nächstes ungelöstes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 von %2 gelöst</translation>
    </message>
    <message>
        <source>Every puzzle of level %1 is solved.</source>
        <translation>Alle Rätsel der Stufe %1 sind gelöst.</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>The last puzzle played, as you left it</source>
        <translation>Das zuletzt gespielte Rätsel, wie Sie es verlassen haben</translation>
    </message>
    <message>
        <source>Finished with hints or reveals: no best time until it is solved without them</source>
        <translation>Mit Tipps oder Aufdeckungen beendet: keine Bestzeit, bis es ohne sie gelöst ist</translation>
    </message>
</context>
<context>
    <name>TContinueRecord</name>
    <message>
        <source>The kept game could not be read; it was set aside as %1.</source>
        <translation>Das gemerkte Spiel ist nicht lesbar; es wurde als %1 beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>TDesktopCommands</name>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>%1 is gone; it has been taken off the recent files.</source>
        <translation>%1 ist nicht mehr da; die Datei wurde aus der Liste genommen.</translation>
    </message>
</context>
<context>
    <name>TGameCommands</name>
    <message>
        <source>No puzzles were found in %1.</source>
        <translation>In %1 wurden keine Rätsel gefunden.</translation>
    </message>
    <message>
        <source>Every puzzle of this level is solved.</source>
        <translation>Alle Rätsel dieser Stufe sind gelöst.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 ist keine Rätseldatei.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The collection&apos;s record could not be saved: %1</source>
        <translation>Der Spielstand der Sammlung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Denke nach...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;New Random Puzzle...</source>
        <translation>&amp;Neues Zufallsrätsel...</translation>
    </message>
    <message>
        <source>&amp;Puzzle Collection...</source>
        <translation>Rätsel&amp;sammlung...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Unsolved Puzzle</source>
        <translation>Nä&amp;chstes ungelöstes Rätsel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click to put this away.</source>
        <translation>Zum Ausblenden klicken.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Gelöst in %1.</translation>
    </message>
    <message>
        <source>Solved in %1 (hints used: %2, reveals used: %3).</source>
        <translation>Gelöst in %1 (Tipps: %2, Aufdeckungen: %3).</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Nächstes ungelöstes</translation>
    </message>
    <message>
        <source>New Random Puzzle...</source>
        <translation>Neues Zufallsrätsel...</translation>
    </message>
</context>
<context>
    <name>THintText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>the side to the right of %1</source>
        <translation>die Seite rechts von %1</translation>
    </message>
    <message>
        <source>the side below %1</source>
        <translation>die Seite unterhalb von %1</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>to the right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>from left to right</source>
        <translation>von links nach rechts</translation>
    </message>
    <message>
        <source>from top to bottom</source>
        <translation>von oben nach unten</translation>
    </message>
    <message>
        <source>the board ends there</source>
        <translation>dort endet das Brett</translation>
    </message>
    <message>
        <source>%1 stays empty</source>
        <translation>%1 bleibt leer</translation>
    </message>
    <message>
        <source>%1 gets more than two lines</source>
        <translation>die Zelle in %1 bekommt mehr als zwei Linien</translation>
    </message>
    <message>
        <source>%1 is left with fewer than two sides for the loop</source>
        <translation>der Zelle in %1 bleiben weniger als zwei Seiten für die Schleife</translation>
    </message>
    <message>
        <source>the loop has to run straight through the black circle at %1</source>
        <translation>die Schleife muss geradeaus durch den schwarzen Kreis in %1 laufen</translation>
    </message>
    <message>
        <source>the loop has to turn in the white circle at %1</source>
        <translation>die Schleife muss im weißen Kreis in %1 abbiegen</translation>
    </message>
    <message>
        <source>the lines close a ring through %1 that leaves other cells out</source>
        <translation>die Linien schließen durch die Zelle in %1 einen Ring, der andere Zellen auslässt</translation>
    </message>
    <message>
        <source>the rules contradict each other</source>
        <translation>die Regeln widersprechen sich</translation>
    </message>
    <message>
        <source>then at once %1</source>
        <translation>dann sofort: %1</translation>
    </message>
    <message>
        <source>one deduction follows, after which %1</source>
        <translation>folgt ein Schluss, danach: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n deductions follow, after which %1</source>
        <translation>
            <numerusform>folgt %n Schluss, danach: %1</numerusform>
            <numerusform>folgen %n Schlüsse, danach: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.</source>
        <translation>Der andere Wert führt zu einem Widerspruch: Bliebe %1 leer, %2; also trägt sie die Schleife.</translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.</source>
        <translation>Der andere Wert führt zu einem Widerspruch: Trüge %1 eine Linie, %2; also bleibt sie leer.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has two already, so %2 stays empty.</source>
        <translation>Jede Zelle braucht genau zwei Linien: Die Zelle in %1 hat schon zwei, also bleibt %2 leer.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.</source>
        <translation>Jede Zelle braucht genau zwei Linien: Die Zelle in %1 hat nur noch zwei offene Seiten, also trägt %2 die Schleife.</translation>
    </message>
    <message>
        <source>A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and %5 carries the loop.</source>
        <translation>Ein schwarzer Kreis biegt ab: Die Schleife kann den schwarzen Kreis in %1 nicht %2 verlassen (%3), also verlässt sie ihn %4 und %5 trägt die Schleife.</translation>
    </message>
    <message>
        <source>A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes %4 and %5 carries the loop.</source>
        <translation>Ein weißer Kreis läuft geradeaus: Die Schleife kann den weißen Kreis in %1 nicht %2 durchlaufen (%3), also durchläuft sie ihn %4 und %5 trägt die Schleife.</translation>
    </message>
    <message>
        <source>A line on %1 would close a ring that leaves cells out, so it stays empty.</source>
        <translation>Eine Linie auf %1 schlösse einen Ring, der Zellen auslässt, also bleibt sie leer.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.</source>
        <translation>Jede Zelle braucht genau zwei Linien: Eine Linie auf %1 gäbe der Zelle in %2 eine dritte, also bleibt sie leer.</translation>
    </message>
    <message>
        <source>A black circle turns: a line on %1 would make the loop run straight through the black circle at %2, so it stays empty.</source>
        <translation>Ein schwarzer Kreis biegt ab: Mit einer Linie auf %1 liefe die Schleife geradeaus durch den schwarzen Kreis in %2, also bleibt sie leer.</translation>
    </message>
    <message>
        <source>A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so it stays empty.</source>
        <translation>Ein weißer Kreis läuft geradeaus: Mit einer Linie auf %1 böge die Schleife im weißen Kreis in %2 ab, also bleibt sie leer.</translation>
    </message>
    <message>
        <source>First a side that stays empty, though the game does not show it.</source>
        <translation>Zuerst eine Seite, die leer bleibt, auch wenn das Spiel sie nicht zeigt.</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Dann:</translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them.</source>
        <translation>
            <numerusform>Zuerst %n Seite, die leer bleibt, auch wenn das Spiel sie nicht zeigt.</numerusform>
            <numerusform>Zuerst %n Seiten, die leer bleiben, auch wenn das Spiel sie nicht zeigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them (hint --crosses gives them one by one); the first:</source>
        <translation>
            <numerusform>Zuerst %n Seite, die leer bleibt, auch wenn das Spiel sie nicht zeigt (hint --crosses nennt sie einzeln); die erste:</numerusform>
            <numerusform>Zuerst %n Seiten, die leer bleiben, auch wenn das Spiel sie nicht zeigt (hint --crosses nennt sie einzeln); die erste:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 Linie ist falsch (rot markiert). Ein weiterer Tipp entfernt sie.</translation>
    </message>
    <message>
        <source>1 side is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 Seite ist falsch (rot markiert). Ein weiterer Tipp entfernt sie.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n Linie ist falsch (rot markiert). Ein weiterer Tipp entfernt sie.</numerusform>
            <numerusform>%n Linien sind falsch (rot markiert). Ein weiterer Tipp entfernt sie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sides are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n Seite ist falsch (rot markiert). Ein weiterer Tipp entfernt sie.</numerusform>
            <numerusform>%n Seiten sind falsch (rot markiert). Ein weiterer Tipp entfernt sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Several loops fit the circles; what follows comes from the rules alone.</source>
        <translation>Mehrere Schleifen passen zu den Kreisen; das Folgende ergibt sich allein aus den Regeln.</translation>
    </message>
    <message>
        <source>Hint again draws the line.</source>
        <translation>Ein weiterer Tipp zieht die Linie.</translation>
    </message>
    <message>
        <source>Hint again marks the side as empty.</source>
        <translation>Ein weiterer Tipp markiert die Seite als leer.</translation>
    </message>
    <message>
        <source>No loop fits these circles, so there is nothing to hint.</source>
        <translation>Keine Schleife passt zu diesen Kreisen, daher gibt es keinen Tipp.</translation>
    </message>
    <message>
        <source>1 line is not in the loop (marked in red).</source>
        <translation>1 Linie gehört nicht zur Schleife (rot markiert).</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are not in the loop (marked in red).</source>
        <translation>
            <numerusform>%n Linie gehört nicht zur Schleife (rot markiert).</numerusform>
            <numerusform>%n Linien gehören nicht zur Schleife (rot markiert).</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines break a rule: %1</source>
        <translation>Die Linien verletzen eine Regel: %1</translation>
    </message>
    <message>
        <source>The loop is complete.</source>
        <translation>Die Schleife ist vollständig.</translation>
    </message>
    <message>
        <source>The reasoning finds no next step here; the loop is unique.</source>
        <translation>Die Logik findet hier keinen nächsten Schritt; die Schleife ist eindeutig.</translation>
    </message>
    <message>
        <source>Hint again reveals one side of the loop.</source>
        <translation>Ein weiterer Tipp deckt eine Seite der Schleife auf.</translation>
    </message>
    <message>
        <source>Several loops fit these circles, so no line can be judged wrong.</source>
        <translation>Mehrere Schleifen passen zu diesen Kreisen, daher lässt sich keine Linie als falsch beurteilen.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials; several loops fit.</source>
        <translation>Aus den Regeln folgt keine Seite, auch nicht mit tiefen Versuchen; mehrere Schleifen passen.</translation>
    </message>
    <message>
        <source>The loop count stopped, so no line can be judged.</source>
        <translation>Die Zählung der Schleifen wurde abgebrochen, daher lässt sich keine Linie beurteilen.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials.</source>
        <translation>Aus den Regeln folgt keine Seite, auch nicht mit tiefen Versuchen.</translation>
    </message>
    <message>
        <source>Every line belongs to the loop.</source>
        <translation>Jede Linie gehört zur Schleife.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): a line on %1.</source>
        <translation>Aufgedeckt (grün markiert): eine Linie auf %1.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): no line on %1.</source>
        <translation>Aufgedeckt (grün markiert): keine Linie auf %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>THowToPlayForm</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Close How to Play</source>
        <translation>Spielanleitung schließen</translation>
    </message>
    <message>
        <source>How to Play is not installed: its folder was not found beside the game.</source>
        <translation>Die Spielanleitung ist nicht installiert: Ihr Ordner wurde neben dem Spiel nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Find solution!</source>
        <translation>Lösung gefunden!</translation>
    </message>
    <message>
        <source>            Save puzzle and solution?</source>
        <translation>            Rätsel und Lösung speichern?</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   Lösung speichern?</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Rätsel öffnen</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Rätsel speichern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New  Puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Fortschritt speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>TNewPuzzleForm</name>
    <message>
        <source>New Puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>Feldgröße:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
</context>
<context>
    <name>TRandomPuzzleForm</name>
    <message>
        <source>New Random Puzzle</source>
        <translation>Neues Zufallsrätsel</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>halbe Drehung</translation>
    </message>
    <message>
        <source>quarter turn</source>
        <translation>Vierteldrehung</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Neuer Startwert</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Symmetrie:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Same as: %1</source>
        <translation>Entspricht: %1</translation>
    </message>
    <message>
        <source>Try %1 of at most %2...</source>
        <translation>Versuch %1 von höchstens %2...</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Rätsel wird erzeugt...</translation>
    </message>
    <message>
        <source>A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.</source>
        <translation>Ein Brett von %1 x %2 hat eine ungerade Zahl von Zellen, also kann keine Schleife durch jede Zelle laufen.</translation>
    </message>
    <message>
        <source>A quarter-turn symmetry needs a square board.</source>
        <translation>Eine Symmetrie der Vierteldrehung braucht ein quadratisches Brett.</translation>
    </message>
    <message>
        <source>The puzzle from seed %1 could not be proven to have one loop. Try another seed.</source>
        <translation>Für das Rätsel aus Startwert %1 ließ sich keine eindeutige Schleife beweisen. Versuchen Sie einen anderen Startwert.</translation>
    </message>
    <message>
        <source>No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.</source>
        <translation>Kein Rätsel der Stufe „%1“ in %2 x %3 ergab sich aus %4 Startwerten ab %5. Versuchen Sie eine andere Größe, Stufe oder einen anderen Startwert.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>The record of your collection cannot be read; it was set aside as %1 and a new one begun.</source>
        <translation>Der Spielstand Ihrer Sammlung ist nicht lesbar; er wurde als %1 beiseitegelegt und ein neuer begonnen.</translation>
    </message>
    <message>
        <source>The record of your collection is damaged; it was set aside as %1 and a new one begun.</source>
        <translation>Der Spielstand Ihrer Sammlung ist beschädigt; er wurde als %1 beiseitegelegt und ein neuer begonnen.</translation>
    </message>
    <message>
        <source>The record of your collection is not Kelvo&apos;s; it was set aside as %1 and a new one begun.</source>
        <translation>Der Spielstand Ihrer Sammlung stammt nicht von Kelvo; er wurde als %1 beiseitegelegt und ein neuer begonnen.</translation>
    </message>
    <message>
        <source>The record of your collection is from a newer Kelvo; it was set aside as %1 and a new one begun.</source>
        <translation>Der Spielstand Ihrer Sammlung stammt von einem neueren Kelvo; er wurde als %1 beiseitegelegt und ein neuer begonnen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>level and puzzle name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Random %1 %2, seed %3</source>
        <translation>Zufall %1 %2, Startwert %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>mode</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>mode</comment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>command</comment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>command</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Schwarz &amp; Weiß</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelvo puzzle.</source>
        <translation>„%1“ ist kein Kelvo-Rätsel.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, line %2.</source>
        <translation>In „%1“, Zeile %2.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>meisterlich</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Meisterlich</translation>
    </message>
    <message>
        <source>Solved %1</source>
        <translation>Gelöst am %1</translation>
    </message>
    <message>
        <source>Solved with help %1</source>
        <translation>Mit Hilfe gelöst am %1</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nicht begonnen</translation>
    </message>
</context>
</TS>
