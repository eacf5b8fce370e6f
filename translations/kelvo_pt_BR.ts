<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>THintText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>the side to the right of %1</source>
        <translation>o lado direito da casa na %1</translation>
    </message>
    <message>
        <source>the side below %1</source>
        <translation>o lado de baixo da casa na %1</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>para cima</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>para a esquerda</translation>
    </message>
    <message>
        <source>to the right</source>
        <translation>para a direita</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>para baixo</translation>
    </message>
    <message>
        <source>from left to right</source>
        <translation>da esquerda para a direita</translation>
    </message>
    <message>
        <source>from top to bottom</source>
        <translation>de cima para baixo</translation>
    </message>
    <message>
        <source>the board ends there</source>
        <translation>o tabuleiro acaba ali</translation>
    </message>
    <message>
        <source>%1 stays empty</source>
        <translation>%1 fica vazio</translation>
    </message>
    <message>
        <source>%1 gets more than two lines</source>
        <translation>a casa na %1 recebe mais de dois traços</translation>
    </message>
    <message>
        <source>%1 is left with fewer than two sides for the loop</source>
        <translation>restam à casa na %1 menos de dois lados para o circuito</translation>
    </message>
    <message>
        <source>the loop has to run straight through the black circle at %1</source>
        <translation>o circuito tem de passar reto pelo círculo preto na %1</translation>
    </message>
    <message>
        <source>the loop has to turn in the white circle at %1</source>
        <translation>o circuito tem de virar no círculo branco na %1</translation>
    </message>
    <message>
        <source>the lines close a ring through %1 that leaves other cells out</source>
        <translation>os traços fecham pela casa na %1 um anel que deixa outras casas de fora</translation>
    </message>
    <message>
        <source>the rules contradict each other</source>
        <translation>as regras se contradizem</translation>
    </message>
    <message>
        <source>then at once %1</source>
        <translation>então logo %1</translation>
    </message>
    <message>
        <source>one deduction follows, after which %1</source>
        <translation>segue uma dedução, depois da qual %1</translation>
    </message>
    <message numerus="yes">
        <source>%n deductions follow, after which %1</source>
        <translation>
            <numerusform>segue %n dedução, depois da qual %1</numerusform>
            <numerusform>seguem %n deduções, depois das quais %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.</source>
        <translation>Testar o outro valor leva a uma contradição: se %1 ficasse vazio, %2; então ele leva o circuito.</translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.</source>
        <translation>Testar o outro valor leva a uma contradição: se %1 tivesse um traço, %2; então ele fica vazio.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has two already, so %2 stays empty.</source>
        <translation>Cada casa precisa de exatamente dois traços: a casa na %1 já tem dois, então %2 fica vazio.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.</source>
        <translation>Cada casa precisa de exatamente dois traços: a casa na %1 só tem dois lados abertos, então %2 leva o circuito.</translation>
    </message>
    <message>
        <source>A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and %5 carries the loop.</source>
        <translation>Um círculo preto vira: o circuito não pode sair do círculo preto na %1 %2 (%3), então sai %4 e %5 leva o circuito.</translation>
    </message>
    <message>
        <source>A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes %4 and %5 carries the loop.</source>
        <translation>Um círculo branco segue reto: o circuito não pode atravessar o círculo branco na %1 %2 (%3), então o atravessa %4 e %5 leva o circuito.</translation>
    </message>
    <message>
        <source>A line on %1 would close a ring that leaves cells out, so it stays empty.</source>
        <translation>Um traço em %1 fecharia um anel que deixa casas de fora, então ele fica vazio.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.</source>
        <translation>Cada casa precisa de exatamente dois traços: um traço em %1 daria um terceiro à casa na %2, então ele fica vazio.</translation>
    </message>
    <message>
        <source>A black circle turns: a line on %1 would make the loop run straight through the black circle at %2, so it stays empty.</source>
        <translation>Um círculo preto vira: com um traço em %1 o circuito passaria reto pelo círculo preto na %2, então ele fica vazio.</translation>
    </message>
    <message>
        <source>A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so it stays empty.</source>
        <translation>Um círculo branco segue reto: com um traço em %1 o circuito viraria no círculo branco na %2, então ele fica vazio.</translation>
    </message>
    <message>
        <source>First a side that stays empty, though the game does not show it.</source>
        <translation>Primeiro um lado que fica vazio, embora o jogo não o mostre.</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Depois:</translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them.</source>
        <translation>
            <numerusform>Primeiro %n lado que fica vazio, embora o jogo não o mostre.</numerusform>
            <numerusform>Primeiro %n lados que ficam vazios, embora o jogo não os mostre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them (hint --crosses gives them one by one); the first:</source>
        <translation>
            <numerusform>Primeiro %n lado que fica vazio, embora o jogo não o mostre (hint --crosses os dá um a um); o primeiro:</numerusform>
            <numerusform>Primeiro %n lados que ficam vazios, embora o jogo não os mostre (hint --crosses os dá um a um); o primeiro:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 traço está errado (marcado em vermelho). Outra dica o remove.</translation>
    </message>
    <message>
        <source>1 side is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 lado está errado (marcado em vermelho). Outra dica o remove.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n traço está errado (marcado em vermelho). Outra dica o remove.</numerusform>
            <numerusform>%n traços estão errados (marcados em vermelho). Outra dica os remove.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sides are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n lado está errado (marcado em vermelho). Outra dica o remove.</numerusform>
            <numerusform>%n lados estão errados (marcados em vermelho). Outra dica os remove.</numerusform>
        </translation>
    </message>
    <message>
        <source>Several loops fit the circles; what follows comes from the rules alone.</source>
        <translation>Vários circuitos cabem nos círculos; o que segue vem só das regras.</translation>
    </message>
    <message>
        <source>Hint again draws the line.</source>
        <translation>Outra dica desenha o traço.</translation>
    </message>
    <message>
        <source>Hint again marks the side as empty.</source>
        <translation>Outra dica marca o lado como vazio.</translation>
    </message>
    <message>
        <source>No loop fits these circles, so there is nothing to hint.</source>
        <translation>Nenhum circuito cabe nestes círculos, então não há dica a dar.</translation>
    </message>
    <message>
        <source>1 line is not in the loop (marked in red).</source>
        <translation>1 traço não faz parte do circuito (marcado em vermelho).</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are not in the loop (marked in red).</source>
        <translation>
            <numerusform>%n traço não faz parte do circuito (marcado em vermelho).</numerusform>
            <numerusform>%n traços não fazem parte do circuito (marcados em vermelho).</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines break a rule: %1</source>
        <translation>Os traços quebram uma regra: %1</translation>
    </message>
    <message>
        <source>The loop is complete.</source>
        <translation>O circuito está completo.</translation>
    </message>
    <message>
        <source>The reasoning finds no next step here; the loop is unique.</source>
        <translation>O raciocínio não encontra aqui o próximo passo; o circuito é único.</translation>
    </message>
    <message>
        <source>Hint again reveals one side of the loop.</source>
        <translation>Outra dica revela um lado do circuito.</translation>
    </message>
    <message>
        <source>Several loops fit these circles, so no line can be judged wrong.</source>
        <translation>Vários circuitos cabem nestes círculos, então nenhum traço pode ser julgado errado.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials; several loops fit.</source>
        <translation>Nenhum lado decorre das regras, nem com testes profundos; vários circuitos cabem.</translation>
    </message>
    <message>
        <source>The loop count stopped, so no line can be judged.</source>
        <translation>A contagem de circuitos parou, então nenhum traço pode ser julgado.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials.</source>
        <translation>Nenhum lado decorre das regras, nem com testes profundos.</translation>
    </message>
    <message>
        <source>Every line belongs to the loop.</source>
        <translation>Todos os traços fazem parte do circuito.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): a line on %1.</source>
        <translation>Revelado (marcado em verde): um traço em %1.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): no line on %1.</source>
        <translation>Revelado (marcado em verde): nenhum traço em %1.</translation>
    </message>
</context>
</TS>
