<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</context>
</TS>
