<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>Kelvo by:</source>
        <translation>Kelvo 制作:</translation>
    </message>
    <message>
        <source>The Kelvo team</source>
        <translation>Kelvo チーム</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>%1 by %2 board</source>
        <translation>%1 x %2 の盤</translation>
    </message>
    <message>
        <source>edit mode</source>
        <translation>編集モード</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>プレイモード</translation>
    </message>
    <message>
        <source>solution known</source>
        <translation>解答あり</translation>
    </message>
    <message>
        <source>no solution known</source>
        <translation>解答なし</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) drawn</source>
        <translation>
            <numerusform>%n 本の線</numerusform>
        </translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation>パズルの盤</translation>
    </message>
    <message>
        <source>cursor at row %1, column %2</source>
        <translation>カーソル: %1行%2列</translation>
    </message>
    <message>
        <source>black circle</source>
        <translation>黒丸</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>白丸</translation>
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
        <translation>線: %1</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>線なし: %1</translation>
    </message>
</context>
<context>
    <name>TCollectionForm</name>
    <message>
        <source>%1 (first set)</source>
        <translation>%1（第1集）</translation>
    </message>
    <message>
        <source>Puzzle Collection</source>
        <translation>パズル集</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>パズル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>丸</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>次の未解決</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 / %2 解決</translation>
    </message>
    <message>
        <source>Every puzzle of level %1 is solved.</source>
        <translation>レベル %1 のパズルはすべて解決済みです。</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>パズル</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>ベスト</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続きから</translation>
    </message>
    <message>
        <source>The last puzzle played, as you left it</source>
        <translation>最後に遊んだパズル（やめたところから）</translation>
    </message>
    <message>
        <source>Finished with hints or reveals: no best time until it is solved without them</source>
        <translation>ヒントや明かしを使って完成：使わずに解くまでベストタイムはありません</translation>
    </message>
</context>
<context>
    <name>TContinueRecord</name>
    <message>
        <source>The kept game could not be read; it was set aside as %1.</source>
        <translation>保存したゲームを読み込めません。%1 として退避しました。</translation>
    </message>
</context>
<context>
    <name>TDesktopCommands</name>
    <message>
        <source>Open Recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続きから</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>%1 is gone; it has been taken off the recent files.</source>
        <translation>%1 は見つかりません。最近使ったファイルから外しました。</translation>
    </message>
</context>
<context>
    <name>TGameCommands</name>
    <message>
        <source>No puzzles were found in %1.</source>
        <translation>%1 にパズルが見つかりません。</translation>
    </message>
    <message>
        <source>Every puzzle of this level is solved.</source>
        <translation>このレベルのパズルはすべて解決済みです。</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 はパズルファイルではありません。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>The collection&apos;s record could not be saved: %1</source>
        <translation>パズル集の記録を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>考え中...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>チェック(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New Random Puzzle...</source>
        <translation>新しいランダムパズル(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Puzzle Collection...</source>
        <translation>パズル集(&amp;P)...</translation>
    </message>
    <message>
        <source>Ne&amp;xt Unsolved Puzzle</source>
        <translation>次の未解決パズル(&amp;X)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Click to put this away.</source>
        <translation>クリックで閉じます。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>%1 で解けました。</translation>
    </message>
    <message>
        <source>Solved in %1 (hints used: %2, reveals used: %3).</source>
        <translation>%1 で解けました（ヒント %2 回、明かし %3 回）。</translation>
    </message>
    <message>
        <source>Next unsolved</source>
        <translation>次の未解決</translation>
    </message>
    <message>
        <source>New Random Puzzle...</source>
        <translation>新しいランダムパズル...</translation>
    </message>
</context>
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
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Close How to Play</source>
        <translation>遊び方を閉じる</translation>
    </message>
    <message>
        <source>How to Play is not installed: its folder was not found beside the game.</source>
        <translation>遊び方がインストールされていません。ゲームのそばにフォルダーが見つかりません。</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Find solution!</source>
        <translation>解けました！</translation>
    </message>
    <message>
        <source>            Save puzzle and solution?</source>
        <translation>            パズルと解答を保存しますか？</translation>
    </message>
    <message>
        <source>	   Save solution?</source>
        <translation>	   解答を保存しますか？</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>パズル</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>パズルを開く</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>パズルを保存</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>New  Puzzle</source>
        <translation>新しいパズル</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>途中経過を保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>解答を表示</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このゲームについて(&amp;A)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>TNewPuzzleForm</name>
    <message>
        <source>New Puzzle</source>
        <translation>新しいパズル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Field Size:</source>
        <translation>盤の大きさ:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数:</translation>
    </message>
</context>
<context>
    <name>TRandomPuzzleForm</name>
    <message>
        <source>New Random Puzzle</source>
        <translation>新しいランダムパズル</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>半回転</translation>
    </message>
    <message>
        <source>quarter turn</source>
        <translation>4分の1回転</translation>
    </message>
    <message>
        <source>New seed</source>
        <translation>新しいシード</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>Symmetry:</source>
        <translation>対称性:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>シード:</translation>
    </message>
    <message>
        <source>Same as: %1</source>
        <translation>同じ結果: %1</translation>
    </message>
    <message>
        <source>Try %1 of at most %2...</source>
        <translation>試行 %1 / 最大 %2...</translation>
    </message>
    <message>
        <source>Making the puzzle...</source>
        <translation>パズルを作成中...</translation>
    </message>
    <message>
        <source>A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.</source>
        <translation>%1 x %2 の盤はマスの数が奇数なので、すべてのマスを通るループはありません。</translation>
    </message>
    <message>
        <source>A quarter-turn symmetry needs a square board.</source>
        <translation>4分の1回転対称には正方形の盤が必要です。</translation>
    </message>
    <message>
        <source>The puzzle from seed %1 could not be proven to have one loop. Try another seed.</source>
        <translation>シード %1 のパズルはループが一つだと証明できませんでした。別のシードを試してください。</translation>
    </message>
    <message>
        <source>No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.</source>
        <translation>%5 から %4 個のシードで、%2 x %3 のレベル「%1」のパズルはできませんでした。サイズ、レベル、シードを変えてみてください。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>シード</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>The record of your collection cannot be read; it was set aside as %1 and a new one begun.</source>
        <translation>パズル集の記録を読み込めません。%1 として退避し、新しい記録を始めました。</translation>
    </message>
    <message>
        <source>The record of your collection is damaged; it was set aside as %1 and a new one begun.</source>
        <translation>パズル集の記録が壊れています。%1 として退避し、新しい記録を始めました。</translation>
    </message>
    <message>
        <source>The record of your collection is not Kelvo&apos;s; it was set aside as %1 and a new one begun.</source>
        <translation>パズル集の記録は Kelvo のものではありません。%1 として退避し、新しい記録を始めました。</translation>
    </message>
    <message>
        <source>The record of your collection is from a newer Kelvo; it was set aside as %1 and a new one begun.</source>
        <translation>パズル集の記録は新しい Kelvo のものです。%1 として退避し、新しい記録を始めました。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>level and puzzle name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Random %1 %2, seed %3</source>
        <translation>ランダム %1 %2、シード %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>mode</comment>
        <translation>編集</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>mode</comment>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>解答あり</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>解答なし</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>command</comment>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>command</comment>
        <translation>編集</translation>
    </message>
    <message>
        <source>Black &amp; White</source>
        <translation>白黒</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kelvo puzzle.</source>
        <translation>「%1」は Kelvo のパズルではありません。</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, line %2.</source>
        <translation>「%1」の %2 行目。</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>expert</source>
        <translation>達人</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>達人</translation>
    </message>
    <message>
        <source>Solved %1</source>
        <translation>解決 %1</translation>
    </message>
    <message>
        <source>Solved with help %1</source>
        <translation>ヒントで解決 %1</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>途中</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>未着手</translation>
    </message>
</context>
</TS>
