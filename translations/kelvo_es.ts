<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>THintText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>the side to the right of %1</source>
        <translation>el lado derecho de la casilla en %1</translation>
    </message>
    <message>
        <source>the side below %1</source>
        <translation>el lado inferior de la casilla en %1</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>hacia la izquierda</translation>
    </message>
    <message>
        <source>to the right</source>
        <translation>hacia la derecha</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>from left to right</source>
        <translation>de izquierda a derecha</translation>
    </message>
    <message>
        <source>from top to bottom</source>
        <translation>de arriba abajo</translation>
    </message>
    <message>
        <source>the board ends there</source>
        <translation>el tablero acaba ahí</translation>
    </message>
    <message>
        <source>%1 stays empty</source>
        <translation>%1 queda vacío</translation>
    </message>
    <message>
        <source>%1 gets more than two lines</source>
        <translation>la casilla en %1 recibe más de dos líneas</translation>
    </message>
    <message>
        <source>%1 is left with fewer than two sides for the loop</source>
        <translation>a la casilla en %1 le quedan menos de dos lados para el bucle</translation>
    </message>
    <message>
        <source>the loop has to run straight through the black circle at %1</source>
        <translation>el bucle tiene que pasar recto por el círculo negro en %1</translation>
    </message>
    <message>
        <source>the loop has to turn in the white circle at %1</source>
        <translation>el bucle tiene que girar en el círculo blanco en %1</translation>
    </message>
    <message>
        <source>the lines close a ring through %1 that leaves other cells out</source>
        <translation>las líneas cierran por la casilla en %1 un anillo que deja fuera otras casillas</translation>
    </message>
    <message>
        <source>the rules contradict each other</source>
        <translation>las reglas se contradicen</translation>
    </message>
    <message>
        <source>then at once %1</source>
        <translation>entonces de inmediato %1</translation>
    </message>
    <message>
        <source>one deduction follows, after which %1</source>
        <translation>sigue una deducción, tras la cual %1</translation>
    </message>
    <message numerus="yes">
        <source>%n deductions follow, after which %1</source>
        <translation>
            <numerusform>sigue %n deducción, tras la cual %1</numerusform>
            <numerusform>siguen %n deducciones, tras las cuales %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.</source>
        <translation>Probar el otro valor lleva a una contradicción: si %1 quedara vacío, %2; así que lleva el bucle.</translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.</source>
        <translation>Probar el otro valor lleva a una contradicción: si %1 tuviera una línea, %2; así que queda vacío.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has two already, so %2 stays empty.</source>
        <translation>Cada casilla necesita exactamente dos líneas: la casilla en %1 ya tiene dos, así que %2 queda vacío.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.</source>
        <translation>Cada casilla necesita exactamente dos líneas: a la casilla en %1 solo le quedan dos lados abiertos, así que %2 lleva el bucle.</translation>
    </message>
    <message>
        <source>A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and %5 carries the loop.</source>
        <translation>Un círculo negro gira: el bucle no puede salir del círculo negro en %1 %2 (%3), así que sale %4 y %5 lleva el bucle.</translation>
    </message>
    <message>
        <source>A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes %4 and %5 carries the loop.</source>
        <translation>Un círculo blanco va recto: el bucle no puede cruzar el círculo blanco en %1 %2 (%3), así que lo cruza %4 y %5 lleva el bucle.</translation>
    </message>
    <message>
        <source>A line on %1 would close a ring that leaves cells out, so it stays empty.</source>
        <translation>Una línea en %1 cerraría un anillo que deja casillas fuera, así que queda vacío.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.</source>
        <translation>Cada casilla necesita exactamente dos líneas: una línea en %1 daría una tercera a la casilla en %2, así que queda vacío.</translation>
    </message>
    <message>
        <source>A black circle turns: a line on %1 would make the loop run straight through the black circle at %2, so it stays empty.</source>
        <translation>Un círculo negro gira: con una línea en %1 el bucle pasaría recto por el círculo negro en %2, así que queda vacío.</translation>
    </message>
    <message>
        <source>A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so it stays empty.</source>
        <translation>Un círculo blanco va recto: con una línea en %1 el bucle giraría en el círculo blanco en %2, así que queda vacío.</translation>
    </message>
    <message>
        <source>First a side that stays empty, though the game does not show it.</source>
        <translation>Primero un lado que queda vacío, aunque el juego no lo muestra.</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Después:</translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them.</source>
        <translation>
            <numerusform>Primero %n lado que queda vacío, aunque el juego no lo muestra.</numerusform>
            <numerusform>Primero %n lados que quedan vacíos, aunque el juego no los muestra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them (hint --crosses gives them one by one); the first:</source>
        <translation>
            <numerusform>Primero %n lado que queda vacío, aunque el juego no lo muestra (hint --crosses los da uno a uno); el primero:</numerusform>
            <numerusform>Primero %n lados que quedan vacíos, aunque el juego no los muestra (hint --crosses los da uno a uno); el primero:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 línea es incorrecta (marcada en rojo). Otra pista la quita.</translation>
    </message>
    <message>
        <source>1 side is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 lado es incorrecto (marcado en rojo). Otra pista lo quita.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n línea es incorrecta (marcada en rojo). Otra pista la quita.</numerusform>
            <numerusform>%n líneas son incorrectas (marcadas en rojo). Otra pista las quita.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sides are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n lado es incorrecto (marcado en rojo). Otra pista lo quita.</numerusform>
            <numerusform>%n lados son incorrectos (marcados en rojo). Otra pista los quita.</numerusform>
        </translation>
    </message>
    <message>
        <source>Several loops fit the circles; what follows comes from the rules alone.</source>
        <translation>Varios bucles encajan con los círculos; lo que sigue se deduce solo de las reglas.</translation>
    </message>
    <message>
        <source>Hint again draws the line.</source>
        <translation>Otra pista dibuja la línea.</translation>
    </message>
    <message>
        <source>Hint again marks the side as empty.</source>
        <translation>Otra pista marca el lado como vacío.</translation>
    </message>
    <message>
        <source>No loop fits these circles, so there is nothing to hint.</source>
        <translation>Ningún bucle encaja con estos círculos, así que no hay pista que dar.</translation>
    </message>
    <message>
        <source>1 line is not in the loop (marked in red).</source>
        <translation>1 línea no pertenece al bucle (marcada en rojo).</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are not in the loop (marked in red).</source>
        <translation>
            <numerusform>%n línea no pertenece al bucle (marcada en rojo).</numerusform>
            <numerusform>%n líneas no pertenecen al bucle (marcadas en rojo).</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines break a rule: %1</source>
        <translation>Las líneas rompen una regla: %1</translation>
    </message>
    <message>
        <source>The loop is complete.</source>
        <translation>El bucle está completo.</translation>
    </message>
    <message>
        <source>The reasoning finds no next step here; the loop is unique.</source>
        <translation>El razonamiento no encuentra aquí el siguiente paso; el bucle es único.</translation>
    </message>
    <message>
        <source>Hint again reveals one side of the loop.</source>
        <translation>Otra pista revela un lado del bucle.</translation>
    </message>
    <message>
        <source>Several loops fit these circles, so no line can be judged wrong.</source>
        <translation>Varios bucles encajan con estos círculos, así que ninguna línea puede juzgarse incorrecta.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials; several loops fit.</source>
        <translation>Ningún lado se deduce de las reglas, ni siquiera con pruebas profundas; encajan varios bucles.</translation>
    </message>
    <message>
        <source>The loop count stopped, so no line can be judged.</source>
        <translation>El recuento de bucles se detuvo, así que ninguna línea puede juzgarse.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials.</source>
        <translation>Ningún lado se deduce de las reglas, ni siquiera con pruebas profundas.</translation>
    </message>
    <message>
        <source>Every line belongs to the loop.</source>
        <translation>Todas las líneas pertenecen al bucle.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): a line on %1.</source>
        <translation>Revelado (marcado en verde): una línea en %1.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): no line on %1.</source>
        <translation>Revelado (marcado en verde): ninguna línea en %1.</translation>
    </message>
</context>
</TS>
