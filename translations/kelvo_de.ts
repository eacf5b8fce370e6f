<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
</TS>
