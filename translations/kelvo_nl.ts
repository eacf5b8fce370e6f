<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Kelvo by:</source>
        <translation>Kelvo door:</translation>
    </message>
    <message>
        <source>The Kelvo team</source>
        <translation>Het Kelvo-team</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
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
        <translation>bord van %1 bij %2</translation>
    </message>
    <message>
        <source>edit mode</source>
        <translation>bewerkmodus</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>speelmodus</translation>
    </message>
    <message>
        <source>solution known</source>
        <translation>oplossing bekend</translation>
    </message>
    <message>
        <source>no solution known</source>
        <translation>geen oplossing bekend</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) drawn</source>
        <translation>
            <numerusform>%n lijn getrokken</numerusform>
            <numerusform>%n lijnen getrokken</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Puzzelbord</translation>
    </message>
    <message>
        <source>cursor at row %1, column %2</source>
        <translation>cursor in rij %1, kolom %2</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>zwarte cirkel</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>witte cirkel</translation>
    </message>
    <message>
        <source>up</source>
        <translation>boven</translation>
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
        <translation>onder</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>lijnen: %1</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>geen lijn: %1</translation>
    </message>
</context>
<context>
    <name>TCollectionForm</name>
    <message>
        <source>%1 (first set)</source>
        <translation>%1 (eerste reeks)</translation>
    </message>
    <message>
        <source>Puzzle Collection</source>
        <translation>Puzzelverzameling</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Cirkels</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Volgende onopgeloste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 van %2 opgelost</translation>
    </message>
    <message>
        <source>Every puzzle of level %1 is solved.</source>
        <translation>Alle puzzels van niveau %1 zijn opgelost.</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Puzzels</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verdergaan</translation>
    </message>
    <message>
        <source>The last puzzle played, as you left it</source>
        <translation>De laatst gespeelde puzzel, zoals je hem achterliet</translation>
    </message>
    <message>
        <source>Finished with hints or reveals: no best time until it is solved without them</source>
        <translation>Voltooid met tips of onthullingen: geen beste tijd tot hij zonder is opgelost</translation>
    </message>
</context>
<context>
    <name>TContinueRecord</name>
    <message>
        <source>The kept game could not be read; it was set aside as %1.</source>
        <translation>Het bewaarde spel is onleesbaar; het is opzijgezet als %1.</translation>
    </message>
</context>
<context>
    <name>TDesktopCommands</name>
    <message>
        <source>Open Recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verdergaan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Hoe speel je</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>%1 is gone; it has been taken off the recent files.</source>
        <translation>%1 bestaat niet meer; het is van de recente bestanden gehaald.</translation>
    </message>
</context>
<context>
    <name>TGameCommands</name>
    <message>
        <source>No puzzles were found in %1.</source>
        <translation>Geen puzzels gevonden in %1.</translation>
    </message>
    <message>
        <source>Every puzzle of this level is solved.</source>
        <translation>Alle puzzels van dit niveau zijn opgelost.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 is geen puzzelbestand.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The collection&apos;s record could not be saved: %1</source>
        <translation>De stand van de verzameling kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Even denken...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controleren</translation>
    </message>
    <message>
        <source>&amp;New Random Puzzle...</source>
        <translation>&amp;Nieuwe willekeurige puzzel...</translation>
    </message>
    <message>
        <source>&amp;Puzzle Collection...</source>
        <translation>&amp;Puzzelverzameling...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Unsolved Puzzle</source>
        <translation>&amp;Volgende onopgeloste puzzel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Click to put this away.</source>
        <translation>Klik om dit te verbergen.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Opgelost in %1.</translation>
    </message>
    <message>
        <source>Solved in %1 (hints used: %2, reveals used: %3).</source>
        <translation>Opgelost in %1 (tips: %2, onthullingen: %3).</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Volgende onopgeloste</translation>
    </message>
    <message>
        <source>New Random Puzzle...</source>
        <translation>Nieuwe willekeurige puzzel...</translation>
    </message>
</context>
<context>
    <name>THintText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>the side to the right of %1</source>
        <translation>de rechterzijde van het vak in %1</translation>
    </message>
    <message>
        <source>the side below %1</source>
        <translation>de onderzijde van het vak in %1</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>naar boven</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>naar links</translation>
    </message>
    <message>
        <source>to the right</source>
        <translation>naar rechts</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>naar beneden</translation>
    </message>
    <message>
        <source>from left to right</source>
        <translation>van links naar rechts</translation>
    </message>
    <message>
        <source>from top to bottom</source>
        <translation>van boven naar beneden</translation>
    </message>
    <message>
        <source>the board ends there</source>
        <translation>daar eindigt het bord</translation>
    </message>
    <message>
        <source>%1 stays empty</source>
        <translation>%1 blijft leeg</translation>
    </message>
    <message>
        <source>%1 gets more than two lines</source>
        <translation>het vak in %1 krijgt meer dan twee lijnen</translation>
    </message>
    <message>
        <source>%1 is left with fewer than two sides for the loop</source>
        <translation>het vak in %1 houdt minder dan twee zijden voor de lus over</translation>
    </message>
    <message>
        <source>the loop has to run straight through the black circle at %1</source>
        <translation>de lus moet recht door de zwarte cirkel in %1 lopen</translation>
    </message>
    <message>
        <source>the loop has to turn in the white circle at %1</source>
        <translation>de lus moet afslaan in de witte cirkel in %1</translation>
    </message>
    <message>
        <source>the lines close a ring through %1 that leaves other cells out</source>
        <translation>de lijnen sluiten door het vak in %1 een ring die andere vakken overslaat</translation>
    </message>
    <message>
        <source>the rules contradict each other</source>
        <translation>de regels spreken elkaar tegen</translation>
    </message>
    <message>
        <source>then at once %1</source>
        <translation>dan meteen: %1</translation>
    </message>
    <message>
        <source>one deduction follows, after which %1</source>
        <translation>volgt één afleiding, waarna %1</translation>
    </message>
    <message numerus="yes">
        <source>%n deductions follow, after which %1</source>
        <translation>
            <numerusform>volgt %n afleiding, waarna %1</numerusform>
            <numerusform>volgen %n afleidingen, waarna %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.</source>
        <translation>De andere waarde leidt tot een tegenspraak: als %1 leeg bleef, %2; dus draagt ze de lus.</translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.</source>
        <translation>De andere waarde leidt tot een tegenspraak: als %1 een lijn had, %2; dus blijft ze leeg.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has two already, so %2 stays empty.</source>
        <translation>Elk vak heeft precies twee lijnen: het vak in %1 heeft er al twee, dus %2 blijft leeg.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.</source>
        <translation>Elk vak heeft precies twee lijnen: het vak in %1 heeft nog maar twee open zijden, dus %2 draagt de lus.</translation>
    </message>
    <message>
        <source>A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and %5 carries the loop.</source>
        <translation>Een zwarte cirkel slaat af: de lus kan de zwarte cirkel in %1 niet %2 verlaten (%3), dus verlaat ze hem %4 en %5 draagt de lus.</translation>
    </message>
    <message>
        <source>A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes %4 and %5 carries the loop.</source>
        <translation>Een witte cirkel loopt rechtdoor: de lus kan de witte cirkel in %1 niet %2 passeren (%3), dus passeert ze hem %4 en %5 draagt de lus.</translation>
    </message>
    <message>
        <source>A line on %1 would close a ring that leaves cells out, so it stays empty.</source>
        <translation>Een lijn op %1 zou een ring sluiten die vakken overslaat, dus blijft ze leeg.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.</source>
        <translation>Elk vak heeft precies twee lijnen: een lijn op %1 zou het vak in %2 een derde geven, dus blijft ze leeg.</translation>
    </message>
    <message>
        <source>A black circle turns: a line on %1 would make the loop run straight through the black circle at %2, so it stays empty.</source>
        <translation>Een zwarte cirkel slaat af: met een lijn op %1 liep de lus recht door de zwarte cirkel in %2, dus blijft ze leeg.</translation>
    </message>
    <message>
        <source>A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so it stays empty.</source>
        <translation>Een witte cirkel loopt rechtdoor: met een lijn op %1 sloeg de lus af in de witte cirkel in %2, dus blijft ze leeg.</translation>
    </message>
    <message>
        <source>First a side that stays empty, though the game does not show it.</source>
        <translation>Eerst een zijde die leeg blijft, al toont het spel dat niet.</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Dan:</translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them.</source>
        <translation>
            <numerusform>Eerst %n zijde die leeg blijft, al toont het spel dat niet.</numerusform>
            <numerusform>Eerst %n zijden die leeg blijven, al toont het spel dat niet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them (hint --crosses gives them one by one); the first:</source>
        <translation>
            <numerusform>Eerst %n zijde die leeg blijft, al toont het spel dat niet (hint --crosses geeft ze een voor een); de eerste:</numerusform>
            <numerusform>Eerst %n zijden die leeg blijven, al toont het spel dat niet (hint --crosses geeft ze een voor een); de eerste:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 lijn is fout (rood gemarkeerd). Nog een tip haalt haar weg.</translation>
    </message>
    <message>
        <source>1 side is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 zijde is fout (rood gemarkeerd). Nog een tip haalt haar weg.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n lijn is fout (rood gemarkeerd). Nog een tip haalt haar weg.</numerusform>
            <numerusform>%n lijnen zijn fout (rood gemarkeerd). Nog een tip haalt ze weg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sides are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n zijde is fout (rood gemarkeerd). Nog een tip haalt haar weg.</numerusform>
            <numerusform>%n zijden zijn fout (rood gemarkeerd). Nog een tip haalt ze weg.</numerusform>
        </translation>
    </message>
    <message>
        <source>Several loops fit the circles; what follows comes from the rules alone.</source>
        <translation>Meerdere lussen passen bij de cirkels; wat volgt komt alleen uit de regels.</translation>
    </message>
    <message>
        <source>Hint again draws the line.</source>
        <translation>Nog een tip trekt de lijn.</translation>
    </message>
    <message>
        <source>Hint again marks the side as empty.</source>
        <translation>Nog een tip markeert de zijde als leeg.</translation>
    </message>
    <message>
        <source>No loop fits these circles, so there is nothing to hint.</source>
        <translation>Geen lus past bij deze cirkels, dus er valt niets te tippen.</translation>
    </message>
    <message>
        <source>1 line is not in the loop (marked in red).</source>
        <translation>1 lijn hoort niet bij de lus (rood gemarkeerd).</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are not in the loop (marked in red).</source>
        <translation>
            <numerusform>%n lijn hoort niet bij de lus (rood gemarkeerd).</numerusform>
            <numerusform>%n lijnen horen niet bij de lus (rood gemarkeerd).</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines break a rule: %1</source>
        <translation>De lijnen overtreden een regel: %1</translation>
    </message>
    <message>
        <source>The loop is complete.</source>
        <translation>De lus is compleet.</translation>
    </message>
    <message>
        <source>The reasoning finds no next step here; the loop is unique.</source>
        <translation>De redenering vindt hier geen volgende stap; de lus is uniek.</translation>
    </message>
    <message>
        <source>Hint again reveals one side of the loop.</source>
        <translation>Nog een tip onthult één zijde van de lus.</translation>
    </message>
    <message>
        <source>Several loops fit these circles, so no line can be judged wrong.</source>
        <translation>Meerdere lussen passen bij deze cirkels, dus geen lijn kan fout worden genoemd.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials; several loops fit.</source>
        <translation>Geen zijde volgt uit de regels, zelfs niet met diepe proeven; meerdere lussen passen.</translation>
    </message>
    <message>
        <source>The loop count stopped, so no line can be judged.</source>
        <translation>Het tellen van de lussen is gestopt, dus geen lijn kan worden beoordeeld.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials.</source>
        <translation>Geen zijde volgt uit de regels, zelfs niet met diepe proeven.</translation>
    </message>
    <message>
        <source>Every line belongs to the loop.</source>
        <translation>Elke lijn hoort bij de lus.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): a line on %1.</source>
        <translation>Onthuld (groen gemarkeerd): een lijn op %1.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): no line on %1.</source>
        <translation>Onthuld (groen gemarkeerd): geen lijn op %1.</translation>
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
        <translation>Hoe speel je</translation>
    </message>
    <message>
        <source>Close How to Play</source>
        <translation>Hoe speel je sluiten</translation>
    </message>
    <message>
        <source>How to Play is not installed: its folder was not found beside the game.</source>
        <translation>Hoe speel je is niet geïnstalleerd: de map is niet naast het spel gevonden.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Find solution!</source>
        <translation>Oplossing gevonden!</translation>
    </message>
    <message>
        <source>            Save puzzle and solution?</source>
        <translation>            Puzzel en oplossing opslaan?</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   Oplossing opslaan?</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>puzzel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Puzzel openen</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Puzzel opslaan</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>New  Puzzle</source>
        <translation>Nieuwe puzzel</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Voortgang opslaan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Oplossing tonen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O&amp;ver</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
</context>
<context>
    <name>TNewPuzzleForm</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nieuwe puzzel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>Veldgrootte:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolommen:</translation>
    </message>
</context>
<context>
    <name>TRandomPuzzleForm</name>
    <message>
        <source>New Random Puzzle</source>
        <translation>Nieuwe willekeurige puzzel</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>halve draai</translation>
    </message>
    <message>
        <source>quarter turn</source>
        <translation>kwartslag</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nieuwe seed</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolommen:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Symmetrie:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Same as: %1</source>
        <translation>Zelfde als: %1</translation>
    </message>
    <message>
        <source>Try %1 of at most %2...</source>
        <translation>Poging %1 van hoogstens %2...</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Puzzel wordt gemaakt...</translation>
    </message>
    <message>
        <source>A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.</source>
        <translation>Een bord van %1 x %2 heeft een oneven aantal vakken, dus geen lus kan door elk vak gaan.</translation>
    </message>
    <message>
        <source>A quarter-turn symmetry needs a square board.</source>
        <translation>Een kwartslagsymmetrie vraagt een vierkant bord.</translation>
    </message>
    <message>
        <source>The puzzle from seed %1 could not be proven to have one loop. Try another seed.</source>
        <translation>Voor de puzzel van seed %1 kon niet worden bewezen dat er één lus is. Probeer een andere seed.</translation>
    </message>
    <message>
        <source>No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.</source>
        <translation>Geen puzzel van niveau %1 van %2 x %3 kwam uit %4 seeds vanaf %5. Probeer een andere grootte, een ander niveau of een andere seed.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seed</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>The record of your collection cannot be read; it was set aside as %1 and a new one begun.</source>
        <translation>De stand van je verzameling is onleesbaar; hij is opzijgezet als %1 en er is een nieuwe begonnen.</translation>
    </message>
    <message>
        <source>The record of your collection is damaged; it was set aside as %1 and a new one begun.</source>
        <translation>De stand van je verzameling is beschadigd; hij is opzijgezet als %1 en er is een nieuwe begonnen.</translation>
    </message>
    <message>
        <source>The record of your collection is not Kelvo&apos;s; it was set aside as %1 and a new one begun.</source>
        <translation>De stand van je verzameling komt niet van Kelvo; hij is opzijgezet als %1 en er is een nieuwe begonnen.</translation>
    </message>
    <message>
        <source>The record of your collection is from a newer Kelvo; it was set aside as %1 and a new one begun.</source>
        <translation>De stand van je verzameling komt van een nieuwere Kelvo; hij is opzijgezet als %1 en er is een nieuwe begonnen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>level and puzzle name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Random %1 %2, seed %3</source>
        <translation>Willekeurig %1 %2, seed %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>mode</comment>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>mode</comment>
        <translation>Spelen</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Oplossing</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Geen oplossing</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>command</comment>
        <translation>Spelen</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>command</comment>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Zwart &amp; Wit</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelvo puzzle.</source>
        <translation>‘%1’ is geen Kelvo-puzzel.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, line %2.</source>
        <translation>In ‘%1’, regel %2.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>makkelijk</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>gemiddeld</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>moeilijk</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>expert</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Solved %1</source>
        <translation>Opgelost op %1</translation>
    </message>
    <message>
        <source>Solved with help %1</source>
        <translation>Met hulp opgelost op %1</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Niet begonnen</translation>
    </message>
</context>
</TS>
