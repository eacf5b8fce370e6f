<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>THintText</name>
    <message>
        <source>row %1, column %2</source>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>the side to the right of %1</source>
        <translation>%1のマスの右辺</translation>
    </message>
    <message>
        <source>the side below %1</source>
        <translation>%1のマスの下辺</translation>
    </message>
    <message>
        <source>upwards</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>to the left</source>
        <translation>左へ</translation>
    </message>
    <message>
        <source>to the right</source>
        <translation>右へ</translation>
    </message>
    <message>
        <source>downwards</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>from left to right</source>
        <translation>左右に</translation>
    </message>
    <message>
        <source>from top to bottom</source>
        <translation>上下に</translation>
    </message>
    <message>
        <source>the board ends there</source>
        <translation>そこで盤が終わる</translation>
    </message>
    <message>
        <source>%1 stays empty</source>
        <translation>%1は空のまま</translation>
    </message>
    <message>
        <source>%1 gets more than two lines</source>
        <translation>%1のマスの線が3本以上になる</translation>
    </message>
    <message>
        <source>%1 is left with fewer than two sides for the loop</source>
        <translation>%1のマスにループの通れる辺が2本未満しか残らない</translation>
    </message>
    <message>
        <source>the loop has to run straight through the black circle at %1</source>
        <translation>ループが%1の黒丸をまっすぐ通らなければならない</translation>
    </message>
    <message>
        <source>the loop has to turn in the white circle at %1</source>
        <translation>ループが%1の白丸で曲がらなければならない</translation>
    </message>
    <message>
        <source>the lines close a ring through %1 that leaves other cells out</source>
        <translation>線が%1のマスを通り、ほかのマスを残したまま輪を閉じる</translation>
    </message>
    <message>
        <source>the rules contradict each other</source>
        <translation>ルール同士が矛盾する</translation>
    </message>
    <message>
        <source>then at once %1</source>
        <translation>すぐに%1</translation>
    </message>
    <message>
        <source>one deduction follows, after which %1</source>
        <translation>推論が1つ続いた後、%1</translation>
    </message>
    <message numerus="yes">
        <source>%n deductions follow, after which %1</source>
        <translation>
            <numerusform>推論が%n個続いた後、%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 stayed empty, %2; so it carries the loop.</source>
        <translation>逆を試すと矛盾します。%1が空なら、%2。したがって、そこをループが通ります。</translation>
    </message>
    <message>
        <source>Trying the other value leads to a contradiction: if %1 held a line, %2; so it stays empty.</source>
        <translation>逆を試すと矛盾します。%1に線があるなら、%2。したがって、そこは空のままです。</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has two already, so %2 stays empty.</source>
        <translation>各マスの線はちょうど2本です。%1のマスにはすでに2本あるので、%2は空のままです。</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: %1 has only two sides left open, so %2 carries the loop.</source>
        <translation>各マスの線はちょうど2本です。%1のマスに開いた辺は2本しか残っていないので、%2をループが通ります。</translation>
    </message>
    <message>
        <source>A black circle turns: the loop cannot leave the black circle at %1 %2 (%3), so it leaves %4 and %5 carries the loop.</source>
        <translation>黒丸では曲がります。ループは%1の黒丸から%2出られない（%3）ので、%4出て、%5をループが通ります。</translation>
    </message>
    <message>
        <source>A white circle runs straight: the loop cannot pass the white circle at %1 %2 (%3), so it passes %4 and %5 carries the loop.</source>
        <translation>白丸ではまっすぐ進みます。ループは%1の白丸を%2通れない（%3）ので、%4通り、%5をループが通ります。</translation>
    </message>
    <message>
        <source>A line on %1 would close a ring that leaves cells out, so it stays empty.</source>
        <translation>%1に線を引くとマスを残したまま輪が閉じるので、そこは空のままです。</translation>
    </message>
    <message>
        <source>A cell needs exactly two lines: a line on %1 would give %2 a third, so it stays empty.</source>
        <translation>各マスの線はちょうど2本です。%1に線を引くと%2のマスの線が3本目になるので、そこは空のままです。</translation>
    </message>
    <message>
        <source>A black circle turns: a line on %1 would make the loop run straight through the black circle at %2, so it stays empty.</source>
        <translation>黒丸では曲がります。%1に線を引くとループが%2の黒丸をまっすぐ通るので、そこは空のままです。</translation>
    </message>
    <message>
        <source>A white circle runs straight: a line on %1 would make the loop turn in the white circle at %2, so it stays empty.</source>
        <translation>白丸ではまっすぐ進みます。%1に線を引くとループが%2の白丸で曲がるので、そこは空のままです。</translation>
    </message>
    <message>
        <source>First a side that stays empty, though the game does not show it.</source>
        <translation>まず、空のままの辺が1本あります（ゲームには表示されません）。</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>次に：</translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them.</source>
        <translation>
            <numerusform>まず、空のままの辺が%n本あります（ゲームには表示されません）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First %n sides that stay empty, though the game does not show them (hint --crosses gives them one by one); the first:</source>
        <translation>
            <numerusform>まず、空のままの辺が%n本あります（ゲームには表示されません。hint --crosses で1本ずつ示します）。1本目：</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line is wrong (marked in red). Hint again takes it away.</source>
        <translation>1本の線が間違っています（赤で表示）。もう一度ヒントを使うと消します。</translation>
    </message>
    <message>
        <source>1 side is wrong (marked in red). Hint again takes it away.</source>
        <translation>1本の辺が間違っています（赤で表示）。もう一度ヒントを使うと消します。</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n本の線が間違っています（赤で表示）。もう一度ヒントを使うと消します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sides are wrong (marked in red). Hint again takes them away.</source>
        <translation>
            <numerusform>%n本の辺が間違っています（赤で表示）。もう一度ヒントを使うと消します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Several loops fit the circles; what follows comes from the rules alone.</source>
        <translation>丸に合うループが複数あります。以下はルールだけから導かれます。</translation>
    </message>
    <message>
        <source>Hint again draws the line.</source>
        <translation>もう一度ヒントを使うと線を引きます。</translation>
    </message>
    <message>
        <source>Hint again marks the side as empty.</source>
        <translation>もう一度ヒントを使うと辺に空の印を付けます。</translation>
    </message>
    <message>
        <source>No loop fits these circles, so there is nothing to hint.</source>
        <translation>この丸に合うループがないため、ヒントはありません。</translation>
    </message>
    <message>
        <source>1 line is not in the loop (marked in red).</source>
        <translation>1本の線がループに含まれません（赤で表示）。</translation>
    </message>
    <message numerus="yes">
        <source>%n lines are not in the loop (marked in red).</source>
        <translation>
            <numerusform>%n本の線がループに含まれません（赤で表示）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The lines break a rule: %1</source>
        <translation>線がルールに反しています：%1</translation>
    </message>
    <message>
        <source>The loop is complete.</source>
        <translation>ループが完成しました。</translation>
    </message>
    <message>
        <source>The reasoning finds no next step here; the loop is unique.</source>
        <translation>ここから次の一手は推論できません。ループは一通りに決まります。</translation>
    </message>
    <message>
        <source>Hint again reveals one side of the loop.</source>
        <translation>もう一度ヒントを使うとループの辺を1本明かします。</translation>
    </message>
    <message>
        <source>Several loops fit these circles, so no line can be judged wrong.</source>
        <translation>この丸に合うループが複数あるため、間違った線を判定できません。</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials; several loops fit.</source>
        <translation>深い試行を使ってもルールから決まる辺はありません。合うループが複数あります。</translation>
    </message>
    <message>
        <source>The loop count stopped, so no line can be judged.</source>
        <translation>ループの数え上げが中断されたため、線を判定できません。</translation>
    </message>
    <message>
        <source>No side follows from the rules, not even with deep trials.</source>
        <translation>深い試行を使ってもルールから決まる辺はありません。</translation>
    </message>
    <message>
        <source>Every line belongs to the loop.</source>
        <translation>すべての線がループに含まれます。</translation>
    </message>
    <message>
        <source>Revealed (marked in green): a line on %1.</source>
        <translation>明かした辺（緑で表示）：%1に線があります。</translation>
    </message>
    <message>
        <source>Revealed (marked in green): no line on %1.</source>
        <translation>明かした辺（緑で表示）：%1に線はありません。</translation>
    </message>
</context>
</TS>
