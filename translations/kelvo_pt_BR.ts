<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Kelvo by:</source>
        <translation>Kelvo por:</translation>
    </message>
    <message>
        <source>The Kelvo team</source>
        <translation>A equipe Kelvo</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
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
        <translation>tabuleiro de %1 por %2</translation>
    </message>
    <message>
        <source>edit mode</source>
        <translation>modo de edição</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>modo de jogo</translation>
    </message>
    <message>
        <source>solution known</source>
        <translation>solução conhecida</translation>
    </message>
    <message>
        <source>no solution known</source>
        <translation>nenhuma solução conhecida</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) drawn</source>
        <translation>
            <numerusform>%n traço desenhado</numerusform>
            <numerusform>%n traços desenhados</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Tabuleiro do quebra-cabeça</translation>
    </message>
    <message>
        <source>cursor at row %1, column %2</source>
        <translation>cursor na linha %1, coluna %2</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>círculo preto</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>círculo branco</translation>
    </message>
    <message>
        <source>up</source>
        <translation>cima</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>down</source>
        <translation>baixo</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>traços: %1</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>sem traço: %1</translation>
    </message>
</context>
<context>
    <name>TCollectionForm</name>
    <message>
        <source>%1 (first set)</source>
        <translation>%1 (primeira série)</translation>
    </message>
    <message>
        <source>Puzzle Collection</source>
        <translation>Coleção de quebra-cabeças</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Quebra-cabeça</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Círculos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Próximo não resolvido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 de %2 resolvidos</translation>
    </message>
    <message>
        <source>Every puzzle of level %1 is solved.</source>
        <translation>Todos os quebra-cabeças do nível %1 estão resolvidos.</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Quebra-cabeças</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The last puzzle played, as you left it</source>
        <translation>O último quebra-cabeça jogado, como você o deixou</translation>
    </message>
    <message>
        <source>Finished with hints or reveals: no best time until it is solved without them</source>
        <translation>Terminado com dicas ou revelações: sem recorde até ser resolvido sem elas</translation>
    </message>
</context>
<context>
    <name>TContinueRecord</name>
    <message>
        <source>The kept game could not be read; it was set aside as %1.</source>
        <translation>O jogo guardado não pode ser lido; ele foi separado como %1.</translation>
    </message>
</context>
<context>
    <name>TDesktopCommands</name>
    <message>
        <source>Open Recent</source>
        <translation>Abrir recentes</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Limpar recentes</translation>
    </message>
    <message>
        <source>%1 is gone; it has been taken off the recent files.</source>
        <translation>%1 não existe mais; foi retirado dos arquivos recentes.</translation>
    </message>
</context>
<context>
    <name>TGameCommands</name>
    <message>
        <source>No puzzles were found in %1.</source>
        <translation>Nenhum quebra-cabeça encontrado em %1.</translation>
    </message>
    <message>
        <source>Every puzzle of this level is solved.</source>
        <translation>Todos os quebra-cabeças deste nível estão resolvidos.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 não é um arquivo de quebra-cabeça.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The collection&apos;s record could not be saved: %1</source>
        <translation>Não foi possível salvar o registro da coleção: %1</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>&amp;New Random Puzzle...</source>
        <translation>&amp;Novo quebra-cabeça aleatório...</translation>
    </message>
    <message>
        <source>&amp;Puzzle Collection...</source>
        <translation>&amp;Coleção de quebra-cabeças...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Unsolved Puzzle</source>
        <translation>&amp;Próximo quebra-cabeça não resolvido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Click to put this away.</source>
        <translation>Clique para ocultar.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Resolvido em %1.</translation>
    </message>
    <message>
        <source>Solved in %1 (hints used: %2, reveals used: %3).</source>
        <translation>Resolvido em %1 (dicas: %2, revelações: %3).</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Próximo não resolvido</translation>
    </message>
    <message>
        <source>New Random Puzzle...</source>
        <translation>Novo quebra-cabeça aleatório...</translation>
    </message>
</context>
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
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Close How to Play</source>
        <translation>Fechar Como jogar</translation>
    </message>
    <message>
        <source>How to Play is not installed: its folder was not found beside the game.</source>
        <translation>Como jogar não está instalado: a pasta não foi encontrada junto ao jogo.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Find solution!</source>
        <translation>Solução encontrada!</translation>
    </message>
    <message>
        <source>            Save puzzle and solution?</source>
        <translation>            Salvar quebra-cabeça e solução?</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   Salvar solução?</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>quebra-cabeça</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Abrir quebra-cabeça</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Salvar quebra-cabeça</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>New  Puzzle</source>
        <translation>Novo quebra-cabeça</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Salvar progresso</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Mostrar solução</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>TNewPuzzleForm</name>
    <message>
        <source>New Puzzle</source>
        <translation>Novo quebra-cabeça</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
</context>
<context>
    <name>TRandomPuzzleForm</name>
    <message>
        <source>New Random Puzzle</source>
        <translation>Novo quebra-cabeça aleatório</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>meia-volta</translation>
    </message>
    <message>
        <source>quarter turn</source>
        <translation>quarto de volta</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nova semente</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Simetria:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semente:</translation>
    </message>
    <message>
        <source>Same as: %1</source>
        <translation>Equivale a: %1</translation>
    </message>
    <message>
        <source>Try %1 of at most %2...</source>
        <translation>Tentativa %1 de no máximo %2...</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Criando o quebra-cabeça...</translation>
    </message>
    <message>
        <source>A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.</source>
        <translation>Um tabuleiro de %1 x %2 tem um número ímpar de casas, então nenhum circuito pode passar por todas as casas.</translation>
    </message>
    <message>
        <source>A quarter-turn symmetry needs a square board.</source>
        <translation>Uma simetria de quarto de volta exige um tabuleiro quadrado.</translation>
    </message>
    <message>
        <source>The puzzle from seed %1 could not be proven to have one loop. Try another seed.</source>
        <translation>Não foi possível provar que o quebra-cabeça da semente %1 tem um único circuito. Tente outra semente.</translation>
    </message>
    <message>
        <source>No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.</source>
        <translation>Nenhum quebra-cabeça de nível %1 de %2 x %3 saiu de %4 sementes a partir de %5. Tente outro tamanho, nível ou semente.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>The record of your collection cannot be read; it was set aside as %1 and a new one begun.</source>
        <translation>O registro da sua coleção não pode ser lido; ele foi separado como %1 e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>The record of your collection is damaged; it was set aside as %1 and a new one begun.</source>
        <translation>O registro da sua coleção está danificado; ele foi separado como %1 e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>The record of your collection is not Kelvo&apos;s; it was set aside as %1 and a new one begun.</source>
        <translation>O registro da sua coleção não é do Kelvo; ele foi separado como %1 e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>The record of your collection is from a newer Kelvo; it was set aside as %1 and a new one begun.</source>
        <translation>O registro da sua coleção é de um Kelvo mais recente; ele foi separado como %1 e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>level and puzzle name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Random %1 %2, seed %3</source>
        <translation>Aleatório %1 %2, semente %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>mode</comment>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>mode</comment>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solução</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Sem solução</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>command</comment>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>command</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Preto e branco</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelvo puzzle.</source>
        <translation>“%1” não é um quebra-cabeça do Kelvo.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, line %2.</source>
        <translation>Em “%1”, linha %2.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>médio</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>especialista</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Solved %1</source>
        <translation>Resolvido em %1</translation>
    </message>
    <message>
        <source>Solved with help %1</source>
        <translation>Resolvido com ajuda em %1</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Não iniciado</translation>
    </message>
</context>
</TS>
