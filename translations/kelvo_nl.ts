<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
</context>
</TS>
