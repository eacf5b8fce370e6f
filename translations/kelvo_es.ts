<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Kelvo by:</source>
        <translation>Kelvo por:</translation>
    </message>
    <message>
        <source>The Kelvo team</source>
        <translation>El equipo de Kelvo</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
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
        <translation>tablero de %1 por %2</translation>
    </message>
    <message>
        <source>edit mode</source>
        <translation>modo edición</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>modo juego</translation>
    </message>
    <message>
        <source>solution known</source>
        <translation>solución conocida</translation>
    </message>
    <message>
        <source>no solution known</source>
        <translation>ninguna solución conocida</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) drawn</source>
        <translation>
            <numerusform>%n línea dibujada</numerusform>
            <numerusform>%n líneas dibujadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Tablero del puzle</translation>
    </message>
    <message>
        <source>cursor at row %1, column %2</source>
        <translation>cursor en fila %1, columna %2</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>círculo negro</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>círculo blanco</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>líneas: %1</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>sin línea: %1</translation>
    </message>
</context>
<context>
    <name>TCollectionForm</name>
    <message>
        <source>%1 (first set)</source>
        <translation>%1 (primera serie)</translation>
    </message>
    <message>
        <source>Puzzle Collection</source>
        <translation>Colección de puzles</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzle</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Círculos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Siguiente sin resolver</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 de %2 resueltos</translation>
    </message>
    <message>
        <source>Every puzzle of level %1 is solved.</source>
        <translation>Todos los puzles del nivel %1 están resueltos.</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Puzles</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The last puzzle played, as you left it</source>
        <translation>El último puzle jugado, tal como lo dejaste</translation>
    </message>
    <message>
        <source>Finished with hints or reveals: no best time until it is solved without them</source>
        <translation>Terminado con pistas o revelaciones: sin mejor tiempo hasta resolverlo sin ellas</translation>
    </message>
</context>
<context>
    <name>TContinueRecord</name>
    <message>
        <source>The kept game could not be read; it was set aside as %1.</source>
        <translation>La partida guardada no se puede leer; se ha apartado como %1.</translation>
    </message>
</context>
<context>
    <name>TDesktopCommands</name>
    <message>
        <source>Open Recent</source>
        <translation>Abrir recientes</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Borrar recientes</translation>
    </message>
    <message>
        <source>%1 is gone; it has been taken off the recent files.</source>
        <translation>%1 ya no existe; se ha quitado de los archivos recientes.</translation>
    </message>
</context>
<context>
    <name>TGameCommands</name>
    <message>
        <source>No puzzles were found in %1.</source>
        <translation>No se encontraron puzles en %1.</translation>
    </message>
    <message>
        <source>Every puzzle of this level is solved.</source>
        <translation>Todos los puzles de este nivel están resueltos.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 no es un archivo de puzle.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The collection&apos;s record could not be saved: %1</source>
        <translation>No se pudo guardar el registro de la colección: %1</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;New Random Puzzle...</source>
        <translation>&amp;Nuevo puzle aleatorio...</translation>
    </message>
    <message>
        <source>&amp;Puzzle Collection...</source>
        <translation>Colecc&amp;ión de puzles...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Unsolved Puzzle</source>
        <translation>Si&amp;guiente puzle sin resolver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Click to put this away.</source>
        <translation>Haz clic para ocultarlo.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Resuelto en %1.</translation>
    </message>
    <message>
        <source>Solved in %1 (hints used: %2, reveals used: %3).</source>
        <translation>Resuelto en %1 (pistas: %2, revelaciones: %3).</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Siguiente sin resolver</translation>
    </message>
    <message>
        <source>New Random Puzzle...</source>
        <translation>Nuevo puzle aleatorio...</translation>
    </message>
</context>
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
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Close How to Play</source>
        <translation>Cerrar Cómo jugar</translation>
    </message>
    <message>
        <source>How to Play is not installed: its folder was not found beside the game.</source>
        <translation>Cómo jugar no está instalado: no se encontró su carpeta junto al juego.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Find solution!</source>
        <translation>¡Solución encontrada!</translation>
    </message>
    <message>
        <source>            Save puzzle and solution?</source>
        <translation>            ¿Guardar puzle y solución?</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   ¿Guardar solución?</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>puzle</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Abrir puzle</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Guardar puzle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New  Puzzle</source>
        <translation>Nuevo puzle</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Guardar progreso</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Mostrar solución</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>TNewPuzzleForm</name>
    <message>
        <source>New Puzzle</source>
        <translation>Nuevo puzle</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
</context>
<context>
    <name>TRandomPuzzleForm</name>
    <message>
        <source>New Random Puzzle</source>
        <translation>Nuevo puzle aleatorio</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>media vuelta</translation>
    </message>
    <message>
        <source>quarter turn</source>
        <translation>cuarto de vuelta</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Nueva semilla</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Simetría:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>Same as: %1</source>
        <translation>Equivale a: %1</translation>
    </message>
    <message>
        <source>Try %1 of at most %2...</source>
        <translation>Intento %1 de %2 como máximo...</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Creando el puzle...</translation>
    </message>
    <message>
        <source>A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.</source>
        <translation>Un tablero de %1 x %2 tiene un número impar de casillas, así que ningún bucle puede pasar por todas.</translation>
    </message>
    <message>
        <source>A quarter-turn symmetry needs a square board.</source>
        <translation>Una simetría de cuarto de vuelta necesita un tablero cuadrado.</translation>
    </message>
    <message>
        <source>The puzzle from seed %1 could not be proven to have one loop. Try another seed.</source>
        <translation>No se pudo demostrar que el puzle de la semilla %1 tenga un solo bucle. Prueba otra semilla.</translation>
    </message>
    <message>
        <source>No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.</source>
        <translation>Ningún puzle de nivel %1 de %2 x %3 salió de %4 semillas desde %5. Prueba otro tamaño, nivel o semilla.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>The record of your collection cannot be read; it was set aside as %1 and a new one begun.</source>
        <translation>El registro de tu colección no se puede leer; se ha apartado como %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>The record of your collection is damaged; it was set aside as %1 and a new one begun.</source>
        <translation>El registro de tu colección está dañado; se ha apartado como %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>The record of your collection is not Kelvo&apos;s; it was set aside as %1 and a new one begun.</source>
        <translation>El registro de tu colección no es de Kelvo; se ha apartado como %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>The record of your collection is from a newer Kelvo; it was set aside as %1 and a new one begun.</source>
        <translation>El registro de tu colección es de un Kelvo más reciente; se ha apartado como %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>level and puzzle name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Random %1 %2, seed %3</source>
        <translation>Aleatorio %1 %2, semilla %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>mode</comment>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>mode</comment>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Sin solución</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>command</comment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>command</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Negro y blanco</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelvo puzzle.</source>
        <translation>«%1» no es un puzle de Kelvo.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, line %2.</source>
        <translation>En «%1», línea %2.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>experto</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Solved %1</source>
        <translation>Resuelto el %1</translation>
    </message>
    <message>
        <source>Solved with help %1</source>
        <translation>Resuelto con ayuda el %1</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Sin empezar</translation>
    </message>
</context>
</TS>
