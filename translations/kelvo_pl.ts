<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Kelvo by:</source>
        <translation>Kelvo autorstwa:</translation>
    </message>
    <message>
        <source>The Kelvo team</source>
        <translation>Zespół Kelvo</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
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
        <translation>plansza %1 na %2</translation>
    </message>
    <message>
        <source>edit mode</source>
        <translation>tryb edycji</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>tryb gry</translation>
    </message>
    <message>
        <source>solution known</source>
        <translation>rozwiązanie znane</translation>
    </message>
    <message>
        <source>no solution known</source>
        <translation>rozwiązanie nieznane</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) drawn</source>
        <translation>
            <numerusform>%n linia narysowana</numerusform>
            <numerusform>%n linie narysowane</numerusform>
            <numerusform>%n linii narysowanych</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Plansza łamigłówki</translation>
    </message>
    <message>
        <source>cursor at row %1, column %2</source>
        <translation>kursor: wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>czarne kółko</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>białe kółko</translation>
    </message>
    <message>
        <source>up</source>
        <translation>góra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>lewo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>prawo</translation>
    </message>
    <message>
        <source>down</source>
        <translation>dół</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>linie: %1</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>bez linii: %1</translation>
    </message>
</context>
<context>
    <name>TCollectionForm</name>
    <message>
        <source>%1 (first set)</source>
        <translation>%1 (pierwsza seria)</translation>
    </message>
    <message>
        <source>Puzzle Collection</source>
        <translation>Zbiór łamigłówek</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Łamigłówka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Kółka</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Następna nierozwiązana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 z %2 rozwiązanych</translation>
    </message>
    <message>
        <source>Every puzzle of level %1 is solved.</source>
        <translation>Wszystkie łamigłówki poziomu %1 są rozwiązane.</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Łamigłówki</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>The last puzzle played, as you left it</source>
        <translation>Ostatnio grana łamigłówka, tak jak ją zostawiono</translation>
    </message>
    <message>
        <source>Finished with hints or reveals: no best time until it is solved without them</source>
        <translation>Ukończona z podpowiedziami lub odsłonięciami: brak najlepszego czasu, dopóki nie zostanie rozwiązana bez nich</translation>
    </message>
</context>
<context>
    <name>TContinueRecord</name>
    <message>
        <source>The kept game could not be read; it was set aside as %1.</source>
        <translation>Nie można odczytać zachowanej gry; odłożono ją jako %1.</translation>
    </message>
</context>
<context>
    <name>TDesktopCommands</name>
    <message>
        <source>Open Recent</source>
        <translation>Ostatnio otwierane</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>%1 is gone; it has been taken off the recent files.</source>
        <translation>%1 już nie istnieje; usunięto go z ostatnich plików.</translation>
    </message>
</context>
<context>
    <name>TGameCommands</name>
    <message>
        <source>No puzzles were found in %1.</source>
        <translation>Nie znaleziono łamigłówek w %1.</translation>
    </message>
    <message>
        <source>Every puzzle of this level is solved.</source>
        <translation>Wszystkie łamigłówki tego poziomu są rozwiązane.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 nie jest plikiem łamigłówki.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The collection&apos;s record could not be saved: %1</source>
        <translation>Nie udało się zapisać stanu zbioru: %1</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Myślę...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Podp&amp;owiedź</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Sprawdź</translation>
    </message>
    <message>
        <source>&amp;New Random Puzzle...</source>
        <translation>&amp;Nowa losowa łamigłówka...</translation>
    </message>
    <message>
        <source>&amp;Puzzle Collection...</source>
        <translation>&amp;Zbiór łamigłówek...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Unsolved Puzzle</source>
        <translation>Nast&amp;ępna nierozwiązana łamigłówka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Click to put this away.</source>
        <translation>Kliknij, aby ukryć.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Rozwiązano w %1.</translation>
    </message>
    <message>
        <source>Solved in %1 (hints used: %2, reveals used: %3).</source>
        <translation>Rozwiązano w %1 (podpowiedzi: %2, odsłonięcia: %3).</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Następna nierozwiązana</translation>
    </message>
    <message>
        <source>New Random Puzzle...</source>
        <translation>Nowa losowa łamigłówka...</translation>
    </message>
</context>
<context>
    <name>THintText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>the side to the right of %1</source>
        <translation>prawy bok pola (%1)</translation>
    </message>
    <message>
        <source>the side below %1</source>
        <translation>dolny bok pola (%1)</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>to the right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>from left to right</source>
        <translation>od lewej do prawej</translation>
    </message>
    <message>
        <source>from top to bottom</source>
        <translation>z góry na dół</translation>
    </message>
    <message>
        <source>the board ends there</source>
        <translation>tam kończy się plansza</translation>
    </message>
    <message>
        <source>%1 stays empty</source>
        <translation>%1 zostaje pusty</translation>
    </message>
    <message>
        <source>%1 gets more than two lines</source>
        <translation>pole (%1) dostaje więcej niż dwie linie</translation>
    </message>
    <message>
        <source>%1 is left with fewer than two sides for the loop</source>
        <translation>polu (%1) zostają mniej niż dwa boki dla pętli</translation>
    </message>
    <message>
        <source>the loop has to run straight through the black circle at %1</source>
        <translation>pętla musi przejść prosto przez czarne kółko (%1)</translation>
    </message>
    <message>
        <source>the loop has to turn in the white circle at %1</source>
        <translation>pętla musi skręcić w białym kółku (%1)</translation>
    </message>
    <message>
        <source>the lines close a ring through %1 that leaves other cells out</source>
        <translation>linie zamykają przez pole (%1) pierścień, który pomija inne pola</translation>
    </message>
    <message>
        <source>the rules contradict each other</source>
        <translation>reguły przeczą sobie nawzajem</translation>
    </message>
    <message>
        <source>then at once %1</source>
        <translation>wtedy od razu: %1</translation>
    </message>
    <message>
        <source>one deduction follows, after which %1</source>
        <translation>następuje jeden wniosek, po którym %1</translation>
    </message>
    <message numerus="yes">
        <source>%n deductions follow, after which %1</source>
        <translation>
            <numerusform>następuje %n wniosek, po którym %1</numerusform>
            <numerusform>następują %n wnioski, po których %1</numerusform>
            <numerusform>następuje %n wniosków, po których %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.</source>
        <translation>Druga wartość prowadzi do sprzeczności: gdyby %1 został pusty, %2; więc niesie on pętlę.</translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.</source>
        <translation>Druga wartość prowadzi do sprzeczności: gdyby %1 miał linię, %2; więc zostaje pusty.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has two already, so %2 stays empty.</source>
        <translation>Każde pole ma dokładnie dwie linie: pole (%1) ma już dwie, więc %2 zostaje pusty.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.</source>
        <translation>Każde pole ma dokładnie dwie linie: polu (%1) zostały tylko dwa otwarte boki, więc %2 niesie pętlę.</translation>
    </message>
    <message>
        <source>A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and %5 carries the loop.</source>
        <translation>Czarne kółko skręca: pętla nie może opuścić czarnego kółka (%1) %2 (%3), więc opuszcza je %4, a %5 niesie pętlę.</translation>
    </message>
    <message>
        <source>A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes %4 and %5 carries the loop.</source>
        <translation>Białe kółko biegnie prosto: pętla nie może przejść przez białe kółko (%1) %2 (%3), więc przechodzi %4, a %5 niesie pętlę.</translation>
    </message>
    <message>
        <source>A line on %1 would close a ring that leaves cells out, so it stays empty.</source>
        <translation>Gdyby %1 miał linię, zamknąłby się pierścień pomijający pola, więc zostaje on pusty.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.</source>
        <translation>Każde pole ma dokładnie dwie linie: gdyby %1 miał linię, pole (%2) miałoby trzecią, więc zostaje on pusty.</translation>
    </message>
    <message>
        <source>A black circle turns: a line on %1 would make the loop run straight through the black circle at %2, so it stays empty.</source>
        <translation>Czarne kółko skręca: gdyby %1 miał linię, pętla przeszłaby prosto przez czarne kółko (%2), więc zostaje on pusty.</translation>
    </message>
    <message>
        <source>A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so it stays empty.</source>
        <translation>Białe kółko biegnie prosto: gdyby %1 miał linię, pętla skręciłaby w białym kółku (%2), więc zostaje on pusty.</translation>
    </message>
    <message>
        <source>First a side that stays empty, though the game does not show it.</source>
        <translation>Najpierw bok, który zostaje pusty, choć gra tego nie pokazuje.</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Potem:</translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them.</source>
        <translation>
            <numerusform>Najpierw %n bok, który zostaje pusty, choć gra tego nie pokazuje.</numerusform>
            <numerusform>Najpierw %n boki, które zostają puste, choć gra tego nie pokazuje.</numerusform>
            <numerusform>Najpierw %n boków, które zostają puste, choć gra tego nie pokazuje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them (hint --crosses gives them one by one); the first:</source>
        <translation>
            <numerusform>Najpierw %n bok, który zostaje pusty, choć gra tego nie pokazuje (hint --crosses podaje je po kolei); pierwszy:</numerusform>
            <numerusform>Najpierw %n boki, które zostają puste, choć gra tego nie pokazuje (hint --crosses podaje je po kolei); pierwszy:</numerusform>
            <numerusform>Najpierw %n boków, które zostają puste, choć gra tego nie pokazuje (hint --crosses podaje je po kolei); pierwszy:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 linia jest błędna (zaznaczona na czerwono). Kolejna podpowiedź ją usunie.</translation>
    </message>
    <message>
        <source>1 side is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 bok jest błędny (zaznaczony na czerwono). Kolejna podpowiedź go usunie.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n linia jest błędna (zaznaczona na czerwono). Kolejna podpowiedź ją usunie.</numerusform>
            <numerusform>%n linie są błędne (zaznaczone na czerwono). Kolejna podpowiedź je usunie.</numerusform>
            <numerusform>%n linii jest błędnych (zaznaczonych na czerwono). Kolejna podpowiedź je usunie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sides are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n bok jest błędny (zaznaczony na czerwono). Kolejna podpowiedź go usunie.</numerusform>
            <numerusform>%n boki są błędne (zaznaczone na czerwono). Kolejna podpowiedź je usunie.</numerusform>
            <numerusform>%n boków jest błędnych (zaznaczonych na czerwono). Kolejna podpowiedź je usunie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Several loops fit the circles; what follows comes from the rules alone.</source>
        <translation>Do kółek pasuje kilka pętli; to, co dalej, wynika z samych reguł.</translation>
    </message>
    <message>
        <source>Hint again draws the line.</source>
        <translation>Kolejna podpowiedź narysuje linię.</translation>
    </message>
    <message>
        <source>Hint again marks the side as empty.</source>
        <translation>Kolejna podpowiedź oznaczy bok jako pusty.</translation>
    </message>
    <message>
        <source>No loop fits these circles, so there is nothing to hint.</source>
        <translation>Do tych kółek nie pasuje żadna pętla, więc nie ma czego podpowiedzieć.</translation>
    </message>
    <message>
        <source>1 line is not in the loop (marked in red).</source>
        <translation>1 linia nie należy do pętli (zaznaczona na czerwono).</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are not in the loop (marked in red).</source>
        <translation>
            <numerusform>%n linia nie należy do pętli (zaznaczona na czerwono).</numerusform>
            <numerusform>%n linie nie należą do pętli (zaznaczone na czerwono).</numerusform>
            <numerusform>%n linii nie należy do pętli (zaznaczonych na czerwono).</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines break a rule: %1</source>
        <translation>Linie łamią regułę: %1</translation>
    </message>
    <message>
        <source>The loop is complete.</source>
        <translation>Pętla jest kompletna.</translation>
    </message>
    <message>
        <source>The reasoning finds no next step here; the loop is unique.</source>
        <translation>Rozumowanie nie znajduje tu następnego kroku; pętla jest jednoznaczna.</translation>
    </message>
    <message>
        <source>Hint again reveals one side of the loop.</source>
        <translation>Kolejna podpowiedź odsłoni jeden bok pętli.</translation>
    </message>
    <message>
        <source>Several loops fit these circles, so no line can be judged wrong.</source>
        <translation>Do tych kółek pasuje kilka pętli, więc żadnej linii nie można uznać za błędną.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials; several loops fit.</source>
        <translation>Z reguł nie wynika żaden bok, nawet przy głębokich próbach; pasuje kilka pętli.</translation>
    </message>
    <message>
        <source>The loop count stopped, so no line can be judged.</source>
        <translation>Liczenie pętli przerwano, więc żadnej linii nie można ocenić.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials.</source>
        <translation>Z reguł nie wynika żaden bok, nawet przy głębokich próbach.</translation>
    </message>
    <message>
        <source>Every line belongs to the loop.</source>
        <translation>Każda linia należy do pętli.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): a line on %1.</source>
        <translation>Odsłonięto (zaznaczone na zielono): %1 ma linię.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): no line on %1.</source>
        <translation>Odsłonięto (zaznaczone na zielono): %1 nie ma linii.</translation>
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
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Close How to Play</source>
        <translation>Zamknij Jak grać</translation>
    </message>
    <message>
        <source>How to Play is not installed: its folder was not found beside the game.</source>
        <translation>Jak grać nie jest zainstalowane: nie znaleziono folderu obok gry.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Find solution!</source>
        <translation>Znaleziono rozwiązanie!</translation>
    </message>
    <message>
        <source>            Save puzzle and solution?</source>
        <translation>            Zapisać łamigłówkę i rozwiązanie?</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   Zapisać rozwiązanie?</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>łamigłówka</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Otwórz łamigłówkę</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Zapisz łamigłówkę</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>New  Puzzle</source>
        <translation>Nowa łamigłówka</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Zapisz postęp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Pokaż rozwiązanie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O p&amp;rogramie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>TNewPuzzleForm</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nowa łamigłówka</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>Rozmiar pola:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumny:</translation>
    </message>
</context>
<context>
    <name>TRandomPuzzleForm</name>
    <message>
        <source>New Random Puzzle</source>
        <translation>Nowa losowa łamigłówka</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>pół obrotu</translation>
    </message>
    <message>
        <source>quarter turn</source>
        <translation>ćwierć obrotu</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nowe ziarno</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumny:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Symetria:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Ziarno:</translation>
    </message>
    <message>
        <source>Same as: %1</source>
        <translation>To samo co: %1</translation>
    </message>
    <message>
        <source>Try %1 of at most %2...</source>
        <translation>Próba %1 z najwyżej %2...</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Tworzenie łamigłówki...</translation>
    </message>
    <message>
        <source>A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.</source>
        <translation>Plansza %1 x %2 ma nieparzystą liczbę pól, więc żadna pętla nie przejdzie przez wszystkie pola.</translation>
    </message>
    <message>
        <source>A quarter-turn symmetry needs a square board.</source>
        <translation>Symetria ćwierć obrotu wymaga kwadratowej planszy.</translation>
    </message>
    <message>
        <source>The puzzle from seed %1 could not be proven to have one loop. Try another seed.</source>
        <translation>Nie udało się dowieść, że łamigłówka z ziarna %1 ma jedną pętlę. Spróbuj innego ziarna.</translation>
    </message>
    <message>
        <source>No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.</source>
        <translation>Żadna łamigłówka poziomu „%1” o rozmiarze %2 x %3 nie wyszła z %4 ziaren od %5. Spróbuj innego rozmiaru, poziomu lub ziarna.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Ziarno</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>The record of your collection cannot be read; it was set aside as %1 and a new one begun.</source>
        <translation>Nie można odczytać zapisu twojego zbioru; odłożono go jako %1 i rozpoczęto nowy.</translation>
    </message>
    <message>
        <source>The record of your collection is damaged; it was set aside as %1 and a new one begun.</source>
        <translation>Zapis twojego zbioru jest uszkodzony; odłożono go jako %1 i rozpoczęto nowy.</translation>
    </message>
    <message>
        <source>The record of your collection is not Kelvo&apos;s; it was set aside as %1 and a new one begun.</source>
        <translation>Zapis twojego zbioru nie pochodzi z Kelvo; odłożono go jako %1 i rozpoczęto nowy.</translation>
    </message>
    <message>
        <source>The record of your collection is from a newer Kelvo; it was set aside as %1 and a new one begun.</source>
        <translation>Zapis twojego zbioru pochodzi z nowszej wersji Kelvo; odłożono go jako %1 i rozpoczęto nowy.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>level and puzzle name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Random %1 %2, seed %3</source>
        <translation>Losowa %1 %2, ziarno %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>mode</comment>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>mode</comment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Rozwiązanie</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Brak rozwiązania</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>command</comment>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>command</comment>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Czarne i białe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelvo puzzle.</source>
        <translation>„%1” nie jest łamigłówką Kelvo.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, line %2.</source>
        <translation>W „%1”, wiersz %2.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>łatwy</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średni</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>trudny</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>ekspercki</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspercki</translation>
    </message>
    <message>
        <source>Solved %1</source>
        <translation>Rozwiązana %1</translation>
    </message>
    <message>
        <source>Solved with help %1</source>
        <translation>Rozwiązana z pomocą %1</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nierozpoczęta</translation>
    </message>
</context>
</TS>
