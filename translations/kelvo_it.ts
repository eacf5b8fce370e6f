<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Kelvo by:</source>
        <translation>Kelvo di:</translation>
    </message>
    <message>
        <source>The Kelvo team</source>
        <translation>Il team di Kelvo</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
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
        <translation>griglia di %1 per %2</translation>
    </message>
    <message>
        <source>edit mode</source>
        <translation>modalità modifica</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>modalità gioco</translation>
    </message>
    <message>
        <source>solution known</source>
        <translation>soluzione nota</translation>
    </message>
    <message>
        <source>no solution known</source>
        <translation>nessuna soluzione nota</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) drawn</source>
        <translation>
            <numerusform>%n linea tracciata</numerusform>
            <numerusform>%n linee tracciate</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Griglia del rompicapo</translation>
    </message>
    <message>
        <source>cursor at row %1, column %2</source>
        <translation>cursore in riga %1, colonna %2</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>cerchio nero</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>cerchio bianco</translation>
    </message>
    <message>
        <source>up</source>
        <translation>su</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>down</source>
        <translation>giù</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>linee: %1</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>nessuna linea: %1</translation>
    </message>
</context>
<context>
    <name>TCollectionForm</name>
    <message>
        <source>%1 (first set)</source>
        <translation>%1 (prima serie)</translation>
    </message>
    <message>
        <source>Puzzle Collection</source>
        <translation>Raccolta di rompicapi</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rompicapo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Cerchi</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Prossimo irrisolto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 di %2 risolti</translation>
    </message>
    <message>
        <source>Every puzzle of level %1 is solved.</source>
        <translation>Tutti i rompicapi del livello %1 sono risolti.</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Rompicapi</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>The last puzzle played, as you left it</source>
        <translation>L&apos;ultimo rompicapo giocato, come l&apos;hai lasciato</translation>
    </message>
    <message>
        <source>Finished with hints or reveals: no best time until it is solved without them</source>
        <translation>Finito con suggerimenti o rivelazioni: nessun record finché non è risolto senza</translation>
    </message>
</context>
<context>
    <name>TContinueRecord</name>
    <message>
        <source>The kept game could not be read; it was set aside as %1.</source>
        <translation>La partita conservata non è leggibile; è stata messa da parte come %1.</translation>
    </message>
</context>
<context>
    <name>TDesktopCommands</name>
    <message>
        <source>Open Recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Svuota recenti</translation>
    </message>
    <message>
        <source>%1 is gone; it has been taken off the recent files.</source>
        <translation>%1 non esiste più; è stato tolto dai file recenti.</translation>
    </message>
</context>
<context>
    <name>TGameCommands</name>
    <message>
        <source>No puzzles were found in %1.</source>
        <translation>Nessun rompicapo trovato in %1.</translation>
    </message>
    <message>
        <source>Every puzzle of this level is solved.</source>
        <translation>Tutti i rompicapi di questo livello sono risolti.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 non è un file di rompicapo.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The collection&apos;s record could not be saved: %1</source>
        <translation>Impossibile salvare il registro della raccolta: %1</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Sto pensando...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Verifica</translation>
    </message>
    <message>
        <source>&amp;New Random Puzzle...</source>
        <translation>&amp;Nuovo rompicapo casuale...</translation>
    </message>
    <message>
        <source>&amp;Puzzle Collection...</source>
        <translation>Ra&amp;ccolta di rompicapi...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Unsolved Puzzle</source>
        <translation>Pr&amp;ossimo rompicapo irrisolto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Click to put this away.</source>
        <translation>Fai clic per nasconderlo.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Risolto in %1.</translation>
    </message>
    <message>
        <source>Solved in %1 (hints used: %2, reveals used: %3).</source>
        <translation>Risolto in %1 (suggerimenti: %2, rivelazioni: %3).</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Prossimo irrisolto</translation>
    </message>
    <message>
        <source>New Random Puzzle...</source>
        <translation>Nuovo rompicapo casuale...</translation>
    </message>
</context>
<context>
    <name>THintText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>the side to the right of %1</source>
        <translation>il lato destro della casella in %1</translation>
    </message>
    <message>
        <source>the side below %1</source>
        <translation>il lato inferiore della casella in %1</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>verso l&apos;alto</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>verso sinistra</translation>
    </message>
    <message>
        <source>to the right</source>
        <translation>verso destra</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>verso il basso</translation>
    </message>
    <message>
        <source>from left to right</source>
        <translation>da sinistra a destra</translation>
    </message>
    <message>
        <source>from top to bottom</source>
        <translation>dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>the board ends there</source>
        <translation>lì finisce la griglia</translation>
    </message>
    <message>
        <source>%1 stays empty</source>
        <translation>%1 resta vuoto</translation>
    </message>
    <message>
        <source>%1 gets more than two lines</source>
        <translation>la casella in %1 riceve più di due linee</translation>
    </message>
    <message>
        <source>%1 is left with fewer than two sides for the loop</source>
        <translation>alla casella in %1 restano meno di due lati per l&apos;anello</translation>
    </message>
    <message>
        <source>the loop has to run straight through the black circle at %1</source>
        <translation>l&apos;anello deve passare dritto per il cerchio nero in %1</translation>
    </message>
    <message>
        <source>the loop has to turn in the white circle at %1</source>
        <translation>l&apos;anello deve svoltare nel cerchio bianco in %1</translation>
    </message>
    <message>
        <source>the lines close a ring through %1 that leaves other cells out</source>
        <translation>le linee chiudono attraverso la casella in %1 un giro che esclude altre caselle</translation>
    </message>
    <message>
        <source>the rules contradict each other</source>
        <translation>le regole si contraddicono</translation>
    </message>
    <message>
        <source>then at once %1</source>
        <translation>allora subito %1</translation>
    </message>
    <message>
        <source>one deduction follows, after which %1</source>
        <translation>segue una deduzione, dopo la quale %1</translation>
    </message>
    <message numerus="yes">
        <source>%n deductions follow, after which %1</source>
        <translation>
            <numerusform>segue %n deduzione, dopo la quale %1</numerusform>
            <numerusform>seguono %n deduzioni, dopo le quali %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.</source>
        <translation>Provare l&apos;altro valore porta a una contraddizione: se %1 restasse vuoto, %2; quindi porta l&apos;anello.</translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.</source>
        <translation>Provare l&apos;altro valore porta a una contraddizione: se %1 avesse una linea, %2; quindi resta vuoto.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has two already, so %2 stays empty.</source>
        <translation>Ogni casella ha esattamente due linee: la casella in %1 ne ha già due, quindi %2 resta vuoto.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.</source>
        <translation>Ogni casella ha esattamente due linee: alla casella in %1 restano solo due lati aperti, quindi %2 porta l&apos;anello.</translation>
    </message>
    <message>
        <source>A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and %5 carries the loop.</source>
        <translation>Un cerchio nero svolta: l&apos;anello non può lasciare il cerchio nero in %1 %2 (%3), quindi lo lascia %4 e %5 porta l&apos;anello.</translation>
    </message>
    <message>
        <source>A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes %4 and %5 carries the loop.</source>
        <translation>Un cerchio bianco va dritto: l&apos;anello non può attraversare il cerchio bianco in %1 %2 (%3), quindi lo attraversa %4 e %5 porta l&apos;anello.</translation>
    </message>
    <message>
        <source>A line on %1 would close a ring that leaves cells out, so it stays empty.</source>
        <translation>Una linea su %1 chiuderebbe un giro che esclude delle caselle, quindi resta vuoto.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.</source>
        <translation>Ogni casella ha esattamente due linee: una linea su %1 ne darebbe una terza alla casella in %2, quindi resta vuoto.</translation>
    </message>
    <message>
        <source>A black circle turns: a line on %1 would make the loop run straight through the black circle at %2, so it stays empty.</source>
        <translation>Un cerchio nero svolta: con una linea su %1 l&apos;anello passerebbe dritto per il cerchio nero in %2, quindi resta vuoto.</translation>
    </message>
    <message>
        <source>A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so it stays empty.</source>
        <translation>Un cerchio bianco va dritto: con una linea su %1 l&apos;anello svolterebbe nel cerchio bianco in %2, quindi resta vuoto.</translation>
    </message>
    <message>
        <source>First a side that stays empty, though the game does not show it.</source>
        <translation>Prima un lato che resta vuoto, anche se il gioco non lo mostra.</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Poi:</translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them.</source>
        <translation>
            <numerusform>Prima %n lato che resta vuoto, anche se il gioco non lo mostra.</numerusform>
            <numerusform>Prima %n lati che restano vuoti, anche se il gioco non li mostra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them (hint --crosses gives them one by one); the first:</source>
        <translation>
            <numerusform>Prima %n lato che resta vuoto, anche se il gioco non lo mostra (hint --crosses li dà uno alla volta); il primo:</numerusform>
            <numerusform>Prima %n lati che restano vuoti, anche se il gioco non li mostra (hint --crosses li dà uno alla volta); il primo:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 linea è sbagliata (segnata in rosso). Un altro suggerimento la toglie.</translation>
    </message>
    <message>
        <source>1 side is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 lato è sbagliato (segnato in rosso). Un altro suggerimento lo toglie.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n linea è sbagliata (segnata in rosso). Un altro suggerimento la toglie.</numerusform>
            <numerusform>%n linee sono sbagliate (segnate in rosso). Un altro suggerimento le toglie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sides are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n lato è sbagliato (segnato in rosso). Un altro suggerimento lo toglie.</numerusform>
            <numerusform>%n lati sono sbagliati (segnati in rosso). Un altro suggerimento li toglie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Several loops fit the circles; what follows comes from the rules alone.</source>
        <translation>Più anelli si adattano ai cerchi; ciò che segue deriva solo dalle regole.</translation>
    </message>
    <message>
        <source>Hint again draws the line.</source>
        <translation>Un altro suggerimento traccia la linea.</translation>
    </message>
    <message>
        <source>Hint again marks the side as empty.</source>
        <translation>Un altro suggerimento segna il lato come vuoto.</translation>
    </message>
    <message>
        <source>No loop fits these circles, so there is nothing to hint.</source>
        <translation>Nessun anello si adatta a questi cerchi, quindi non c&apos;è nulla da suggerire.</translation>
    </message>
    <message>
        <source>1 line is not in the loop (marked in red).</source>
        <translation>1 linea non fa parte dell&apos;anello (segnata in rosso).</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are not in the loop (marked in red).</source>
        <translation>
            <numerusform>%n linea non fa parte dell&apos;anello (segnata in rosso).</numerusform>
            <numerusform>%n linee non fanno parte dell&apos;anello (segnate in rosso).</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines break a rule: %1</source>
        <translation>Le linee violano una regola: %1</translation>
    </message>
    <message>
        <source>The loop is complete.</source>
        <translation>L&apos;anello è completo.</translation>
    </message>
    <message>
        <source>The reasoning finds no next step here; the loop is unique.</source>
        <translation>Il ragionamento non trova qui un passo successivo; l&apos;anello è unico.</translation>
    </message>
    <message>
        <source>Hint again reveals one side of the loop.</source>
        <translation>Un altro suggerimento rivela un lato dell&apos;anello.</translation>
    </message>
    <message>
        <source>Several loops fit these circles, so no line can be judged wrong.</source>
        <translation>Più anelli si adattano a questi cerchi, quindi nessuna linea può dirsi sbagliata.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials; several loops fit.</source>
        <translation>Nessun lato deriva dalle regole, nemmeno con prove approfondite; più anelli si adattano.</translation>
    </message>
    <message>
        <source>The loop count stopped, so no line can be judged.</source>
        <translation>Il conteggio degli anelli si è interrotto, quindi nessuna linea può essere giudicata.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials.</source>
        <translation>Nessun lato deriva dalle regole, nemmeno con prove approfondite.</translation>
    </message>
    <message>
        <source>Every line belongs to the loop.</source>
        <translation>Ogni linea fa parte dell&apos;anello.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): a line on %1.</source>
        <translation>Rivelato (segnato in verde): una linea su %1.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): no line on %1.</source>
        <translation>Rivelato (segnato in verde): nessuna linea su %1.</translation>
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
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Close How to Play</source>
        <translation>Chiudi Come si gioca</translation>
    </message>
    <message>
        <source>How to Play is not installed: its folder was not found beside the game.</source>
        <translation>Come si gioca non è installato: la sua cartella non si trova accanto al gioco.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Find solution!</source>
        <translation>Soluzione trovata!</translation>
    </message>
    <message>
        <source>            Save puzzle and solution?</source>
        <translation>            Salvare rompicapo e soluzione?</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   Salvare la soluzione?</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>rompicapo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Apri rompicapo</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Salva rompicapo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>New  Puzzle</source>
        <translation>Nuovo rompicapo</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Salva progressi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Mostra soluzione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>TNewPuzzleForm</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nuovo rompicapo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>Dimensioni:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonne:</translation>
    </message>
</context>
<context>
    <name>TRandomPuzzleForm</name>
    <message>
        <source>New Random Puzzle</source>
        <translation>Nuovo rompicapo casuale</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>mezzo giro</translation>
    </message>
    <message>
        <source>quarter turn</source>
        <translation>quarto di giro</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nuovo seme</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonne:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Simmetria:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seme:</translation>
    </message>
    <message>
        <source>Same as: %1</source>
        <translation>Equivale a: %1</translation>
    </message>
    <message>
        <source>Try %1 of at most %2...</source>
        <translation>Tentativo %1 di al massimo %2...</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Creazione del rompicapo...</translation>
    </message>
    <message>
        <source>A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.</source>
        <translation>Una griglia di %1 x %2 ha un numero dispari di caselle, quindi nessun anello può passare per ogni casella.</translation>
    </message>
    <message>
        <source>A quarter-turn symmetry needs a square board.</source>
        <translation>Una simmetria a quarto di giro richiede una griglia quadrata.</translation>
    </message>
    <message>
        <source>The puzzle from seed %1 could not be proven to have one loop. Try another seed.</source>
        <translation>Non è stato possibile dimostrare che il rompicapo del seme %1 abbia un solo anello. Prova un altro seme.</translation>
    </message>
    <message>
        <source>No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.</source>
        <translation>Nessun rompicapo di livello %1 di %2 x %3 è uscito da %4 semi a partire da %5. Prova altre dimensioni, un altro livello o un altro seme.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seme</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>The record of your collection cannot be read; it was set aside as %1 and a new one begun.</source>
        <translation>Il registro della tua raccolta non è leggibile; è stato messo da parte come %1 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>The record of your collection is damaged; it was set aside as %1 and a new one begun.</source>
        <translation>Il registro della tua raccolta è danneggiato; è stato messo da parte come %1 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>The record of your collection is not Kelvo&apos;s; it was set aside as %1 and a new one begun.</source>
        <translation>Il registro della tua raccolta non è di Kelvo; è stato messo da parte come %1 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>The record of your collection is from a newer Kelvo; it was set aside as %1 and a new one begun.</source>
        <translation>Il registro della tua raccolta viene da un Kelvo più recente; è stato messo da parte come %1 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>level and puzzle name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Random %1 %2, seed %3</source>
        <translation>Casuale %1 %2, seme %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>mode</comment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>mode</comment>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Soluzione</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Nessuna soluzione</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>command</comment>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>command</comment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Nero e bianco</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelvo puzzle.</source>
        <translation>«%1» non è un rompicapo Kelvo.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, line %2.</source>
        <translation>In «%1», riga %2.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>esperto</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Solved %1</source>
        <translation>Risolto il %1</translation>
    </message>
    <message>
        <source>Solved with help %1</source>
        <translation>Risolto con aiuto il %1</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Non iniziato</translation>
    </message>
</context>
</TS>
