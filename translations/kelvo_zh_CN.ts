<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Kelvo by:</source>
        <translation>Kelvo 作者：</translation>
    </message>
    <message>
        <source>The Kelvo team</source>
        <translation>Kelvo 团队</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>%1 by %2 board</source>
        <translation>%1 x %2 的盘面</translation>
    </message>
    <message>
        <source>edit mode</source>
        <translation>编辑模式</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>游戏模式</translation>
    </message>
    <message>
        <source>solution known</source>
        <translation>已知解答</translation>
    </message>
    <message>
        <source>no solution known</source>
        <translation>未知解答</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) drawn</source>
        <translation>
            <numerusform>已画 %n 条线</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>谜题盘面</translation>
    </message>
    <message>
        <source>cursor at row %1, column %2</source>
        <translation>光标：第%1行第%2列</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>黑圆</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>白圆</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>有线：%1</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>无线：%1</translation>
    </message>
</context>
<context>
    <name>TCollectionForm</name>
    <message>
        <source>%1 (first set)</source>
        <translation>%1（第一组）</translation>
    </message>
    <message>
        <source>Puzzle Collection</source>
        <translation>谜题集</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>谜题</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>圆圈</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>下一个未解</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>已解 %1 / %2</translation>
    </message>
    <message>
        <source>Every puzzle of level %1 is solved.</source>
        <translation>难度 %1 的谜题已全部解出。</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>谜题</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>The last puzzle played, as you left it</source>
        <translation>上次玩的谜题，保持离开时的样子</translation>
    </message>
    <message>
        <source>Finished with hints or reveals: no best time until it is solved without them</source>
        <translation>使用了提示或揭示：不用它们解出之前没有最佳时间</translation>
    </message>
</context>
<context>
    <name>TContinueRecord</name>
    <message>
        <source>The kept game could not be read; it was set aside as %1.</source>
        <translation>无法读取保留的游戏；已将其另存为 %1。</translation>
    </message>
</context>
<context>
    <name>TDesktopCommands</name>
    <message>
        <source>Open Recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>清除列表</translation>
    </message>
    <message>
        <source>%1 is gone; it has been taken off the recent files.</source>
        <translation>%1 已不存在；已从最近打开的文件中移除。</translation>
    </message>
</context>
<context>
    <name>TGameCommands</name>
    <message>
        <source>No puzzles were found in %1.</source>
        <translation>在 %1 中没有找到谜题。</translation>
    </message>
    <message>
        <source>Every puzzle of this level is solved.</source>
        <translation>这一难度的谜题已全部解出。</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 不是谜题文件。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>The collection&apos;s record could not be saved: %1</source>
        <translation>无法保存谜题集记录：%1</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>思考中...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>检查(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New Random Puzzle...</source>
        <translation>新的随机谜题(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Puzzle Collection...</source>
        <translation>谜题集(&amp;P)...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Unsolved Puzzle</source>
        <translation>下一个未解谜题(&amp;X)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Click to put this away.</source>
        <translation>点击以隐藏。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>用时 %1 解出。</translation>
    </message>
    <message>
        <source>Solved in %1 (hints used: %2, reveals used: %3).</source>
        <translation>用时 %1 解出（提示 %2 次，揭示 %3 次）。</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>下一个未解</translation>
    </message>
    <message>
        <source>New Random Puzzle...</source>
        <translation>新的随机谜题...</translation>
    </message>
</context>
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
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>THowToPlayForm</name>
    <message>
        <source>How to Play</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>Close How to Play</source>
        <translation>关闭玩法说明</translation>
    </message>
    <message>
        <source>How to Play is not installed: its folder was not found beside the game.</source>
        <translation>未安装玩法说明：在游戏旁边找不到它的文件夹。</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Find solution!</source>
        <translation>找到解答！</translation>
    </message>
    <message>
        <source>            Save puzzle and solution?</source>
        <translation>            保存谜题和解答？</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   保存解答？</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>谜题</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>打开谜题</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>保存谜题</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>New  Puzzle</source>
        <translation>新建谜题</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>保存进度</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>显示解答</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>TNewPuzzleForm</name>
    <message>
        <source>New Puzzle</source>
        <translation>新建谜题</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>盘面大小：</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
</context>
<context>
    <name>TRandomPuzzleForm</name>
    <message>
        <source>New Random Puzzle</source>
        <translation>新的随机谜题</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>半圈旋转</translation>
    </message>
    <message>
        <source>quarter turn</source>
        <translation>四分之一旋转</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>新种子</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>难度：</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>对称：</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>种子：</translation>
    </message>
    <message>
        <source>Same as: %1</source>
        <translation>等同于：%1</translation>
    </message>
    <message>
        <source>Try %1 of at most %2...</source>
        <translation>第 %1 次尝试，最多 %2 次...</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>正在生成谜题...</translation>
    </message>
    <message>
        <source>A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.</source>
        <translation>%1 x %2 的盘面格子数为奇数，没有回路能经过每个格子。</translation>
    </message>
    <message>
        <source>A quarter-turn symmetry needs a square board.</source>
        <translation>四分之一旋转对称需要正方形盘面。</translation>
    </message>
    <message>
        <source>The puzzle from seed %1 could not be proven to have one loop. Try another seed.</source>
        <translation>无法证明种子 %1 生成的谜题只有一个回路。请换一个种子。</translation>
    </message>
    <message>
        <source>No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.</source>
        <translation>从种子 %5 起的 %4 个种子都没有生成 %2 x %3 的“%1”难度谜题。请换一个大小、难度或种子。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>种子</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>The record of your collection cannot be read; it was set aside as %1 and a new one begun.</source>
        <translation>谜题集记录无法读取；已将其另存为 %1 并重新开始记录。</translation>
    </message>
    <message>
        <source>The record of your collection is damaged; it was set aside as %1 and a new one begun.</source>
        <translation>谜题集记录已损坏；已将其另存为 %1 并重新开始记录。</translation>
    </message>
    <message>
        <source>The record of your collection is not Kelvo&apos;s; it was set aside as %1 and a new one begun.</source>
        <translation>谜题集记录不是 Kelvo 的；已将其另存为 %1 并重新开始记录。</translation>
    </message>
    <message>
        <source>The record of your collection is from a newer Kelvo; it was set aside as %1 and a new one begun.</source>
        <translation>谜题集记录来自更新版本的 Kelvo；已将其另存为 %1 并重新开始记录。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>level and puzzle name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Random %1 %2, seed %3</source>
        <translation>随机 %1 %2，种子 %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>mode</comment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>mode</comment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>有解答</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>无解答</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>command</comment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>command</comment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelvo puzzle.</source>
        <translation>“%1”不是 Kelvo 谜题。</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, line %2.</source>
        <translation>在“%1”第 %2 行。</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Solved %1</source>
        <translation>已解 %1</translation>
    </message>
    <message>
        <source>Solved with help %1</source>
        <translation>借助提示已解 %1</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>未开始</translation>
    </message>
</context>
</TS>
