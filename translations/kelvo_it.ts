<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
</context>
</TS>
