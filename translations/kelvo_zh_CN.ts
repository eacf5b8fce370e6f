<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>THintText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>the side to the right of %1</source>
        <translation>%1格子的右边</translation>
    </message>
    <message>
        <source>the side below %1</source>
        <translation>%1格子的下边</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>to the right</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>from left to right</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>from top to bottom</source>
        <translation>从上到下</translation>
    </message>
    <message>
        <source>the board ends there</source>
        <translation>那里是盘面边缘</translation>
    </message>
    <message>
        <source>%1 stays empty</source>
        <translation>%1保持为空</translation>
    </message>
    <message>
        <source>%1 gets more than two lines</source>
        <translation>%1的格子有了两条以上的线</translation>
    </message>
    <message>
        <source>%1 is left with fewer than two sides for the loop</source>
        <translation>%1的格子只剩不到两条可供回路通过的边</translation>
    </message>
    <message>
        <source>the loop has to run straight through the black circle at %1</source>
        <translation>回路必须直行穿过%1的黑圆</translation>
    </message>
    <message>
        <source>the loop has to turn in the white circle at %1</source>
        <translation>回路必须在%1的白圆中转弯</translation>
    </message>
    <message>
        <source>the lines close a ring through %1 that leaves other cells out</source>
        <translation>线条经过%1的格子围成一个漏掉其他格子的环</translation>
    </message>
    <message>
        <source>the rules contradict each other</source>
        <translation>规则相互矛盾</translation>
    </message>
    <message>
        <source>then at once %1</source>
        <translation>随即%1</translation>
    </message>
    <message>
        <source>one deduction follows, after which %1</source>
        <translation>再经一步推导后，%1</translation>
    </message>
    <message numerus="yes">
        <source>%n deductions follow, after which %1</source>
        <translation>
            <numerusform>再经%n步推导后，%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.</source>
        <translation>尝试另一种取值会导致矛盾：若%1为空，%2；所以回路经过它。</translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.</source>
        <translation>尝试另一种取值会导致矛盾：若%1有线，%2；所以它保持为空。</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has two already, so %2 stays empty.</source>
        <translation>每个格子恰好有两条线：%1的格子已有两条，所以%2保持为空。</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.</source>
        <translation>每个格子恰好有两条线：%1的格子只剩两条开放的边，所以回路经过%2。</translation>
    </message>
    <message>
        <source>A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and %5 carries the loop.</source>
        <translation>黑圆处必须转弯：回路不能从%1的黑圆%2离开（%3），所以它%4离开，回路经过%5。</translation>
    </message>
    <message>
        <source>A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes %4 and %5 carries the loop.</source>
        <translation>白圆处必须直行：回路不能%2穿过%1的白圆（%3），所以它%4穿过，回路经过%5。</translation>
    </message>
    <message>
        <source>A line on %1 would close a ring that leaves cells out, so it stays empty.</source>
        <translation>在%1画线会围成一个漏掉格子的环，所以它保持为空。</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.</source>
        <translation>每个格子恰好有两条线：在%1画线会使%2的格子有第三条线，所以它保持为空。</translation>
    </message>
    <message>
        <source>A black circle turns: a line on %1 would make the loop run straight through the black circle at %2, so it stays empty.</source>
        <translation>黑圆处必须转弯：在%1画线会使回路直行穿过%2的黑圆，所以它保持为空。</translation>
    </message>
    <message>
        <source>A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so it stays empty.</source>
        <translation>白圆处必须直行：在%1画线会使回路在%2的白圆中转弯，所以它保持为空。</translation>
    </message>
    <message>
        <source>First a side that stays empty, though the game does not show it.</source>
        <translation>首先，有一条边保持为空，尽管游戏没有显示。</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>然后：</translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them.</source>
        <translation>
            <numerusform>首先，有%n条边保持为空，尽管游戏没有显示。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them (hint --crosses gives them one by one); the first:</source>
        <translation>
            <numerusform>首先，有%n条边保持为空，尽管游戏没有显示（hint --crosses 会逐条给出）；第一条：</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line is wrong (marked in red). Hint again takes it away.</source>
        <translation>有1条线是错的（红色标出）。再次提示会将其移除。</translation>
    </message>
    <message>
        <source>1 side is wrong (marked in red). Hint again takes it away.</source>
        <translation>有1条边是错的（红色标出）。再次提示会将其移除。</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>有%n条线是错的（红色标出）。再次提示会将它们移除。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sides are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>有%n条边是错的（红色标出）。再次提示会将它们移除。</numerusform>
        </translation>
    </message>
    <message>
        <source>Several loops fit the circles; what follows comes from the rules alone.</source>
        <translation>有多个回路符合这些圆；以下内容仅由规则得出。</translation>
    </message>
    <message>
        <source>Hint again draws the line.</source>
        <translation>再次提示会画出这条线。</translation>
    </message>
    <message>
        <source>Hint again marks the side as empty.</source>
        <translation>再次提示会将这条边标为空。</translation>
    </message>
    <message>
        <source>No loop fits these circles, so there is nothing to hint.</source>
        <translation>没有回路符合这些圆，因此无可提示。</translation>
    </message>
    <message>
        <source>1 line is not in the loop (marked in red).</source>
        <translation>有1条线不在回路中（红色标出）。</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are not in the loop (marked in red).</source>
        <translation>
            <numerusform>有%n条线不在回路中（红色标出）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines break a rule: %1</source>
        <translation>线条违反了规则：%1</translation>
    </message>
    <message>
        <source>The loop is complete.</source>
        <translation>回路已完成。</translation>
    </message>
    <message>
        <source>The reasoning finds no next step here; the loop is unique.</source>
        <translation>推理在这里找不到下一步；回路是唯一的。</translation>
    </message>
    <message>
        <source>Hint again reveals one side of the loop.</source>
        <translation>再次提示会揭示回路的一条边。</translation>
    </message>
    <message>
        <source>Several loops fit these circles, so no line can be judged wrong.</source>
        <translation>有多个回路符合这些圆，因此无法判断哪条线是错的。</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials; several loops fit.</source>
        <translation>即使深度尝试，规则也推不出任何边；有多个回路符合。</translation>
    </message>
    <message>
        <source>The loop count stopped, so no line can be judged.</source>
        <translation>回路计数已中止，因此无法判断任何线。</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials.</source>
        <translation>即使深度尝试，规则也推不出任何边。</translation>
    </message>
    <message>
        <source>Every line belongs to the loop.</source>
        <translation>所有线都属于回路。</translation>
    </message>
    <message>
        <source>Revealed (marked in green): a line on %1.</source>
        <translation>已揭示（绿色标出）：%1有线。</translation>
    </message>
    <message>
        <source>Revealed (marked in green): no line on %1.</source>
        <translation>已揭示（绿色标出）：%1没有线。</translation>
    </message>
</context>
</TS>
