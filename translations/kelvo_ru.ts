<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Kelvo by:</source>
        <translation>Kelvo создали:</translation>
    </message>
    <message>
        <source>The Kelvo team</source>
        <translation>Команда Kelvo</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Почта:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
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
        <translation>поле %1 на %2</translation>
    </message>
    <message>
        <source>edit mode</source>
        <translation>режим правки</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>режим игры</translation>
    </message>
    <message>
        <source>solution known</source>
        <translation>решение известно</translation>
    </message>
    <message>
        <source>no solution known</source>
        <translation>решение неизвестно</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) drawn</source>
        <translation>
            <numerusform>%n линия проведена</numerusform>
            <numerusform>%n линии проведены</numerusform>
            <numerusform>%n линий проведено</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>Поле головоломки</translation>
    </message>
    <message>
        <source>cursor at row %1, column %2</source>
        <translation>курсор: строка %1, столбец %2</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>чёрный круг</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>белый круг</translation>
    </message>
    <message>
        <source>up</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>down</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>линии: %1</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>без линии: %1</translation>
    </message>
</context>
<context>
    <name>TCollectionForm</name>
    <message>
        <source>%1 (first set)</source>
        <translation>%1 (первая серия)</translation>
    </message>
    <message>
        <source>Puzzle Collection</source>
        <translation>Сборник головоломок</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Круги</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Следующая нерешённая</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>Решено %1 из %2</translation>
    </message>
    <message>
        <source>Every puzzle of level %1 is solved.</source>
        <translation>Все головоломки уровня %1 решены.</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Головоломки</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>The last puzzle played, as you left it</source>
        <translation>Последняя головоломка, как вы её оставили</translation>
    </message>
    <message>
        <source>Finished with hints or reveals: no best time until it is solved without them</source>
        <translation>Решена с подсказками или открытиями: рекорда нет, пока она не решена без них</translation>
    </message>
</context>
<context>
    <name>TContinueRecord</name>
    <message>
        <source>The kept game could not be read; it was set aside as %1.</source>
        <translation>Сохранённую игру не удалось прочитать; она отложена как %1.</translation>
    </message>
</context>
<context>
    <name>TDesktopCommands</name>
    <message>
        <source>Open Recent</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>%1 is gone; it has been taken off the recent files.</source>
        <translation>%1 больше нет; файл убран из недавних.</translation>
    </message>
</context>
<context>
    <name>TGameCommands</name>
    <message>
        <source>No puzzles were found in %1.</source>
        <translation>В %1 не найдено головоломок.</translation>
    </message>
    <message>
        <source>Every puzzle of this level is solved.</source>
        <translation>Все головоломки этого уровня решены.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 — не файл головоломки.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The collection&apos;s record could not be saved: %1</source>
        <translation>Не удалось сохранить записи сборника: %1</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Думаю...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>По&amp;дсказка</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>П&amp;роверить</translation>
    </message>
    <message>
        <source>&amp;New Random Puzzle...</source>
        <translation>&amp;Новая случайная головоломка...</translation>
    </message>
    <message>
        <source>&amp;Puzzle Collection...</source>
        <translation>&amp;Сборник головоломок...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Unsolved Puzzle</source>
        <translation>С&amp;ледующая нерешённая головоломка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Click to put this away.</source>
        <translation>Щёлкните, чтобы скрыть.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Решено за %1.</translation>
    </message>
    <message>
        <source>Solved in %1 (hints used: %2, reveals used: %3).</source>
        <translation>Решено за %1 (подсказок: %2, открытий: %3).</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>Следующая нерешённая</translation>
    </message>
    <message>
        <source>New Random Puzzle...</source>
        <translation>Новая случайная головоломка...</translation>
    </message>
</context>
<context>
    <name>THintText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>the side to the right of %1</source>
        <translation>правая сторона клетки (%1)</translation>
    </message>
    <message>
        <source>the side below %1</source>
        <translation>нижняя сторона клетки (%1)</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>to the right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>from left to right</source>
        <translation>слева направо</translation>
    </message>
    <message>
        <source>from top to bottom</source>
        <translation>сверху вниз</translation>
    </message>
    <message>
        <source>the board ends there</source>
        <translation>там кончается поле</translation>
    </message>
    <message>
        <source>%1 stays empty</source>
        <translation>%1 остаётся пустой</translation>
    </message>
    <message>
        <source>%1 gets more than two lines</source>
        <translation>клетка (%1) получает больше двух линий</translation>
    </message>
    <message>
        <source>%1 is left with fewer than two sides for the loop</source>
        <translation>у клетки (%1) остаётся меньше двух сторон для петли</translation>
    </message>
    <message>
        <source>the loop has to run straight through the black circle at %1</source>
        <translation>петля должна пройти прямо через чёрный круг (%1)</translation>
    </message>
    <message>
        <source>the loop has to turn in the white circle at %1</source>
        <translation>петля должна повернуть в белом круге (%1)</translation>
    </message>
    <message>
        <source>the lines close a ring through %1 that leaves other cells out</source>
        <translation>линии замыкают через клетку (%1) кольцо, которое обходит другие клетки</translation>
    </message>
    <message>
        <source>the rules contradict each other</source>
        <translation>правила противоречат друг другу</translation>
    </message>
    <message>
        <source>then at once %1</source>
        <translation>тогда сразу: %1</translation>
    </message>
    <message>
        <source>one deduction follows, after which %1</source>
        <translation>следует один вывод, после чего %1</translation>
    </message>
    <message numerus="yes">
        <source>%n deductions follow, after which %1</source>
        <translation>
            <numerusform>следует %n вывод, после чего %1</numerusform>
            <numerusform>следуют %n вывода, после чего %1</numerusform>
            <numerusform>следуют %n выводов, после чего %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.</source>
        <translation>Другое значение ведёт к противоречию: если бы %1 осталась пустой, %2; значит, она входит в петлю.</translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.</source>
        <translation>Другое значение ведёт к противоречию: если бы %1 входила в петлю, %2; значит, она остаётся пустой.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has two already, so %2 stays empty.</source>
        <translation>В каждой клетке ровно две линии: у клетки (%1) их уже две, значит, %2 остаётся пустой.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.</source>
        <translation>В каждой клетке ровно две линии: у клетки (%1) открыты только две стороны, значит, %2 входит в петлю.</translation>
    </message>
    <message>
        <source>A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and %5 carries the loop.</source>
        <translation>Чёрный круг поворачивает: петля не может выйти из чёрного круга (%1) %2 (%3), значит, она выходит %4, и %5 входит в петлю.</translation>
    </message>
    <message>
        <source>A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes %4 and %5 carries the loop.</source>
        <translation>Белый круг идёт прямо: петля не может пройти белый круг (%1) %2 (%3), значит, она проходит его %4, и %5 входит в петлю.</translation>
    </message>
    <message>
        <source>A line on %1 would close a ring that leaves cells out, so it stays empty.</source>
        <translation>Если бы %1 входила в петлю, замкнулось бы кольцо, обходящее клетки, значит, она остаётся пустой.</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.</source>
        <translation>В каждой клетке ровно две линии: если бы %1 входила в петлю, у клетки (%2) стало бы три, значит, она остаётся пустой.</translation>
    </message>
    <message>
        <source>A black circle turns: a line on %1 would make the loop run straight through the black circle at %2, so it stays empty.</source>
        <translation>Чёрный круг поворачивает: если бы %1 входила в петлю, петля прошла бы прямо через чёрный круг (%2), значит, она остаётся пустой.</translation>
    </message>
    <message>
        <source>A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so it stays empty.</source>
        <translation>Белый круг идёт прямо: если бы %1 входила в петлю, петля повернула бы в белом круге (%2), значит, она остаётся пустой.</translation>
    </message>
    <message>
        <source>First a side that stays empty, though the game does not show it.</source>
        <translation>Сначала сторона, которая остаётся пустой, хотя игра этого не показывает.</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Затем:</translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them.</source>
        <translation>
            <numerusform>Сначала %n сторона, которая остаётся пустой, хотя игра этого не показывает.</numerusform>
            <numerusform>Сначала %n стороны, которые остаются пустыми, хотя игра этого не показывает.</numerusform>
            <numerusform>Сначала %n сторон, которые остаются пустыми, хотя игра этого не показывает.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them (hint --crosses gives them one by one); the first:</source>
        <translation>
            <numerusform>Сначала %n сторона, которая остаётся пустой, хотя игра этого не показывает (hint --crosses даёт их по одной); первая:</numerusform>
            <numerusform>Сначала %n стороны, которые остаются пустыми, хотя игра этого не показывает (hint --crosses даёт их по одной); первая:</numerusform>
            <numerusform>Сначала %n сторон, которые остаются пустыми, хотя игра этого не показывает (hint --crosses даёт их по одной); первая:</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 линия неверна (отмечена красным). Следующая подсказка её уберёт.</translation>
    </message>
    <message>
        <source>1 side is wrong (marked in red). Hint again takes it away.</source>
        <translation>1 сторона неверна (отмечена красным). Следующая подсказка её уберёт.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n линия неверна (отмечена красным). Следующая подсказка её уберёт.</numerusform>
            <numerusform>%n линии неверны (отмечены красным). Следующая подсказка их уберёт.</numerusform>
            <numerusform>%n линий неверны (отмечены красным). Следующая подсказка их уберёт.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sides are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n сторона неверна (отмечена красным). Следующая подсказка её уберёт.</numerusform>
            <numerusform>%n стороны неверны (отмечены красным). Следующая подсказка их уберёт.</numerusform>
            <numerusform>%n сторон неверны (отмечены красным). Следующая подсказка их уберёт.</numerusform>
        </translation>
    </message>
    <message>
        <source>Several loops fit the circles; what follows comes from the rules alone.</source>
        <translation>К кругам подходит несколько петель; дальнейшее следует только из правил.</translation>
    </message>
    <message>
        <source>Hint again draws the line.</source>
        <translation>Следующая подсказка проведёт линию.</translation>
    </message>
    <message>
        <source>Hint again marks the side as empty.</source>
        <translation>Следующая подсказка отметит сторону как пустую.</translation>
    </message>
    <message>
        <source>No loop fits these circles, so there is nothing to hint.</source>
        <translation>К этим кругам не подходит ни одна петля, подсказывать нечего.</translation>
    </message>
    <message>
        <source>1 line is not in the loop (marked in red).</source>
        <translation>1 линия не входит в петлю (отмечена красным).</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are not in the loop (marked in red).</source>
        <translation>
            <numerusform>%n линия не входит в петлю (отмечена красным).</numerusform>
            <numerusform>%n линии не входят в петлю (отмечены красным).</numerusform>
            <numerusform>%n линий не входят в петлю (отмечены красным).</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines break a rule: %1</source>
        <translation>Линии нарушают правило: %1</translation>
    </message>
    <message>
        <source>The loop is complete.</source>
        <translation>Петля завершена.</translation>
    </message>
    <message>
        <source>The reasoning finds no next step here; the loop is unique.</source>
        <translation>Рассуждение не находит здесь следующего шага; петля единственна.</translation>
    </message>
    <message>
        <source>Hint again reveals one side of the loop.</source>
        <translation>Следующая подсказка откроет одну сторону петли.</translation>
    </message>
    <message>
        <source>Several loops fit these circles, so no line can be judged wrong.</source>
        <translation>К этим кругам подходит несколько петель, поэтому ни одну линию нельзя счесть неверной.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials; several loops fit.</source>
        <translation>Из правил не следует ни одна сторона, даже с глубокими пробами; подходит несколько петель.</translation>
    </message>
    <message>
        <source>The loop count stopped, so no line can be judged.</source>
        <translation>Подсчёт петель прерван, поэтому ни одну линию нельзя оценить.</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials.</source>
        <translation>Из правил не следует ни одна сторона, даже с глубокими пробами.</translation>
    </message>
    <message>
        <source>Every line belongs to the loop.</source>
        <translation>Каждая линия входит в петлю.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): a line on %1.</source>
        <translation>Открыто (отмечено зелёным): %1 входит в петлю.</translation>
    </message>
    <message>
        <source>Revealed (marked in green): no line on %1.</source>
        <translation>Открыто (отмечено зелёным): %1 не входит в петлю.</translation>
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
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Close How to Play</source>
        <translation>Закрыть «Как играть»</translation>
    </message>
    <message>
        <source>How to Play is not installed: its folder was not found beside the game.</source>
        <translation>Справка «Как играть» не установлена: её папка не найдена рядом с игрой.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Find solution!</source>
        <translation>Решение найдено!</translation>
    </message>
    <message>
        <source>            Save puzzle and solution?</source>
        <translation>            Сохранить головоломку и решение?</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   Сохранить решение?</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>головоломка</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Открыть головоломку</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Сохранить головоломку</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New  Puzzle</source>
        <translation>Новая головоломка</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Сохранить прогресс</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Показать решение</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О п&amp;рограмме</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>TNewPuzzleForm</name>
    <message>
        <source>New Puzzle</source>
        <translation>Новая головоломка</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>Размер поля:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Строки:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Столбцы:</translation>
    </message>
</context>
<context>
    <name>TRandomPuzzleForm</name>
    <message>
        <source>New Random Puzzle</source>
        <translation>Новая случайная головоломка</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>пол-оборота</translation>
    </message>
    <message>
        <source>quarter turn</source>
        <translation>четверть оборота</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>Новое зерно</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Строки:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Столбцы:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>Симметрия:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Зерно:</translation>
    </message>
    <message>
        <source>Same as: %1</source>
        <translation>То же, что: %1</translation>
    </message>
    <message>
        <source>Try %1 of at most %2...</source>
        <translation>Попытка %1 из не более чем %2...</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>Создание головоломки...</translation>
    </message>
    <message>
        <source>A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.</source>
        <translation>На поле %1 x %2 нечётное число клеток, поэтому никакая петля не пройдёт через все клетки.</translation>
    </message>
    <message>
        <source>A quarter-turn symmetry needs a square board.</source>
        <translation>Для симметрии в четверть оборота нужно квадратное поле.</translation>
    </message>
    <message>
        <source>The puzzle from seed %1 could not be proven to have one loop. Try another seed.</source>
        <translation>Не удалось доказать, что у головоломки из зерна %1 одна петля. Попробуйте другое зерно.</translation>
    </message>
    <message>
        <source>No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.</source>
        <translation>Ни одной головоломки уровня «%1» размером %2 x %3 не вышло из %4 зёрен начиная с %5. Попробуйте другой размер, уровень или зерно.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Зерно</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>The record of your collection cannot be read; it was set aside as %1 and a new one begun.</source>
        <translation>Запись вашего сборника не читается; она отложена как %1, начата новая.</translation>
    </message>
    <message>
        <source>The record of your collection is damaged; it was set aside as %1 and a new one begun.</source>
        <translation>Запись вашего сборника повреждена; она отложена как %1, начата новая.</translation>
    </message>
    <message>
        <source>The record of your collection is not Kelvo&apos;s; it was set aside as %1 and a new one begun.</source>
        <translation>Запись вашего сборника сделана не Kelvo; она отложена как %1, начата новая.</translation>
    </message>
    <message>
        <source>The record of your collection is from a newer Kelvo; it was set aside as %1 and a new one begun.</source>
        <translation>Запись вашего сборника сделана более новой версией Kelvo; она отложена как %1, начата новая.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>level and puzzle name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Random %1 %2, seed %3</source>
        <translation>Случайная %1 %2, зерно %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Без файла</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>mode</comment>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>mode</comment>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Нет решения</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>command</comment>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>command</comment>
        <translation>Править</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>Чёрное и белое</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelvo puzzle.</source>
        <translation>«%1» — не головоломка Kelvo.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, line %2.</source>
        <translation>В «%1», строка %2.</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>лёгкий</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>трудный</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>экспертный</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Трудный</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Экспертный</translation>
    </message>
    <message>
        <source>Solved %1</source>
        <translation>Решена %1</translation>
    </message>
    <message>
        <source>Solved with help %1</source>
        <translation>Решена с подсказками %1</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Начата</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Не начата</translation>
    </message>
</context>
</TS>
