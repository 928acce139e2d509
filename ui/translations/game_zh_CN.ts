<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GameText</name>
    <message>
        <source>row %1</source>
        <translation>第%1行</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>第%1宫</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>唯一余数</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>隐性唯一数</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>宫区块</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>行列区块</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>显性数对</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>隐性数对</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>显性三数组</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>隐性三数组</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <translation>显性四数组</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>隐性四数组</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X翼</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>剑鱼</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>水母</translation>
    </message>
    <message>
        <source>XY-wing</source>
        <translation>XY翼</translation>
    </message>
    <message>
        <source>XYZ-wing</source>
        <translation>XYZ翼</translation>
    </message>
    <message>
        <source>W-wing</source>
        <translation>W翼</translation>
    </message>
    <message>
        <source>Simple colouring</source>
        <translation>简单着色</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X链</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>第%1行</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>no</source>
        <translation>零</translation>
    </message>
    <message>
        <source>one</source>
        <translation>一</translation>
    </message>
    <message>
        <source>two</source>
        <translation>两</translation>
    </message>
    <message>
        <source>three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>%1: %2 is the only digit left for %3</source>
        <translation>%1：%3只剩%2可填</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>The given squares of this game have no single answer, so it cannot be checked</source>
        <translation>本局的已知数没有唯一解，无法检查</translation>
    </message>
    <message>
        <source>The given squares of this game have no single answer, so no hint can be given</source>
        <translation>本局的已知数没有唯一解，无法提示</translation>
    </message>
    <message>
        <source>The given squares of this game have no single answer, so no step can be explained</source>
        <translation>本局的已知数没有唯一解，无法讲解下一步</translation>
    </message>
    <message>
        <source>A number on the board is wrong, so no step can be worked out from it</source>
        <translation>盘面上有数字填错了，无法据此推出下一步</translation>
    </message>
    <message>
        <source>No step can be found with the techniques this game knows</source>
        <translation>用本游戏掌握的技巧找不到下一步</translation>
    </message>
    <message>
        <source>The next step lies in the marked squares</source>
        <translation>下一步就在标记的格子里</translation>
    </message>
    <message>
        <source>The number %1 does not belong here</source>
        <translation>数字%1不应填在这里</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入文件%1。</translation>
    </message>
    <message>
        <source>Ok so far...</source>
        <translation>目前都正确……</translation>
    </message>
    <message>
        <source>The only possible number that can go here is %1</source>
        <translation>这里唯一能填的数字是%1</translation>
    </message>
    <message>
        <source>Puzzle Complete</source>
        <translation>题目完成</translation>
    </message>
    <message>
        <source>Puzzle of the day for %1-%2-%3, level %4</source>
        <translation>每日一题（%1-%2-%3），难度%4</translation>
    </message>
    <message>
        <source>Progress: %1 so far, %2 to go </source>
        <translation>进度：已填%1，还剩%2 </translation>
    </message>
    <message>
        <source>Puzzle: entering</source>
        <translation>题目：输入中</translation>
    </message>
    <message>
        <source>Puzzle: entered</source>
        <translation>题目：自行输入</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>题号：%1</translation>
    </message>
    <message>
        <source>Puzzle Complete - Congratulations!</source>
        <translation>题目完成，恭喜！</translation>
    </message>
    <message>
        <source>There are one or more squares wrong...</source>
        <translation>有一个或多个格子填错了……</translation>
    </message>
    <message>
        <source>something that is not a file has its name</source>
        <translation>同名的对象不是普通文件</translation>
    </message>
    <message>
        <source>The game was saved, but its notes could not be written: %1.</source>
        <translation>游戏已保存，但笔记未能写入：%1。</translation>
    </message>
    <message>
        <source>No saved game found</source>
        <translation>没有找到保存的游戏</translation>
    </message>
    <message>
        <source>Type the givens, then press Enter to play them</source>
        <translation>输入已知数，然后按回车键开始</translation>
    </message>
    <message>
        <source>You have a game in progress. <byte value="xd"/>
<byte value="xd"/>
Would you like to save it?</source>
        <translation>游戏正在进行中。<byte value="xd"/>
<byte value="xd"/>
要保存吗？</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1及另外%2个</translation>
    </message>
    <message>
        <source>These givens clash: %1</source>
        <translation>这些已知数相互冲突：%1</translation>
    </message>
    <message>
        <source>This puzzle has no answer</source>
        <translation>此题无解</translation>
    </message>
    <message>
        <source>This puzzle has more than one answer: %1 and %2 can differ</source>
        <translation>此题不止一个解：%1和%2可以不同</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>第%1行第%2列</translation>
    </message>
    <message>
        <source>singles</source>
        <translation>唯一数</translation>
    </message>
    <message>
        <source>intersections</source>
        <translation>区块</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>数组</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>鱼</translation>
    </message>
    <message>
        <source>wings</source>
        <translation>翼</translation>
    </message>
    <message>
        <source>chains</source>
        <translation>链</translation>
    </message>
    <message>
        <source>search</source>
        <translation>试探</translation>
    </message>
    <message>
        <source>Puzzle: entered (%1)</source>
        <translation>题目：自行输入（%1）</translation>
    </message>
    <message>
        <source>There is no puzzle on the board to copy</source>
        <translation>棋盘上没有可复制的题目</translation>
    </message>
    <message>
        <source>No givens clash now: press Enter or choose %1</source>
        <translation>已知数不再冲突：按回车键或选择“%1”开始</translation>
    </message>
    <message>
        <source>%1 (Ctrl+Z) brings back the game you were playing</source>
        <translation>%1（Ctrl+Z）可回到刚才的对局</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>开始此谜题</source>
        <translation>开始此谜题</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle: its text is over 16 KB</source>
        <translation>剪贴板中没有题目：其中的文字超过 16 KB</translation>
    </message>
    <message>
        <source>The clipboard holds more than one puzzle; copy just one</source>
        <translation>剪贴板中不止一道题目，请只复制一道</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle; copy 81 squares, . or 0 for empty</source>
        <translation>剪贴板中没有题目；请复制81格，空格写 . 或 0</translation>
    </message>
    <message>
        <source>The statistics file could not be read and is kept as %1; counting goes on in a new one</source>
        <translation>统计文件无法读取，已另存为 %1；统计在新文件中继续</translation>
    </message>
    <message>
        <source>Singles</source>
        <translation>唯一数</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>区块</translation>
    </message>
    <message>
        <source>Subsets</source>
        <translation>数组</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>鱼</translation>
    </message>
    <message>
        <source>Wings</source>
        <translation>翼</translation>
    </message>
    <message>
        <source>Chains</source>
        <translation>链</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>试探</translation>
    </message>
    <message>
        <source>No puzzle was found for number %1</source>
        <translation>编号 %1 没有找到谜题</translation>
    </message>
    <message>
        <source>Practice puzzle %1: it needs %2 at least once</source>
        <translation>练习题 %1：至少要用一次%2</translation>
    </message>
    <message>
        <source>Rated puzzle %1: it needs %2 and nothing harder</source>
        <translation>分级题 %1：要用%2，不用更难的技巧</translation>
    </message>
    <message>
        <source>%2 %1</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1, …</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>no square loses a digit</source>
        <translation>没有格删去数字</translation>
    </message>
    <message>
        <source>%1 loses %2</source>
        <translation>%1删去%2</translation>
    </message>
    <message>
        <source>%1 lose %2</source>
        <translation>%1删去%2</translation>
    </message>
    <message>
        <source>%1; …</source>
        <translation>%1；…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: whatever %2 holds, %3 or %4 is %5, so %6</source>
        <translation>%1：无论%2填何数，%3或%4必为%5，故%6</translation>
    </message>
    <message>
        <source>%1: one of %2 is %3, so %4</source>
        <translation>%1：%2中必有一格为%3，故%4</translation>
    </message>
    <message>
        <source>%1: %2, %3 are %4 or %5; linked by %5 in %6, one is %4: %7</source>
        <translation>%1：%2、%3为%4或%5，%6的%5相连，必有%4：%7</translation>
    </message>
    <message>
        <source>%1: one colour sees itself and is false; %2</source>
        <translation>%1：同色两格互相可见，此色为假；%2</translation>
    </message>
    <message>
        <source>%1: one colour holds %2; seeing both, %3</source>
        <translation>%1：两色必有一色为%2；同见两色，%3</translation>
    </message>
    <message>
        <source>%1: %2 is in %3 or in %4, the chain&apos;s ends, so %5</source>
        <translation>%1：%2必在链端%3或%4，故%5</translation>
    </message>
    <message>
        <source>%1: %2 fits only %3 in %4</source>
        <translation>%1：%4中%2只能填在%3</translation>
    </message>
    <message>
        <source>%1: in %2, %3 fits only %4, so %5</source>
        <translation>%1：%2的%3只能在%4，故%5</translation>
    </message>
    <message>
        <source>%1: %2 fill %3 squares of %4; %5 loses them</source>
        <translation>%1：%4的%3格占满%2；%5删去之</translation>
    </message>
    <message>
        <source>%1: %2 fill %3 squares of %4; %5 lose them</source>
        <translation>%1：%4的%3格占满%2；%5删去之</translation>
    </message>
    <message>
        <source>%1: in %2, %3 fit only %4; they lose the rest</source>
        <translation>%1：%2的%3只在%4；其余数删去</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies in %4; %5</source>
        <translation>%1：%3的%2只在%4；%5</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>单数字模式</translation>
    </message>
    <message>
        <source>Uniqueness</source>
        <translation>唯一性</translation>
    </message>
    <message>
        <source>Almost locked sets</source>
        <translation>近似锁定集</translation>
    </message>
    <message>
        <source>Forcing chains</source>
        <translation>强制链</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>摩天楼</translation>
    </message>
    <message>
        <source>Two-string kite</source>
        <translation>双线风筝</translation>
    </message>
    <message>
        <source>Empty rectangle</source>
        <translation>空矩形</translation>
    </message>
    <message>
        <source>Finned X-wing</source>
        <translation>鳍X翼</translation>
    </message>
    <message>
        <source>Finned swordfish</source>
        <translation>鳍剑鱼</translation>
    </message>
    <message>
        <source>Unique rectangle</source>
        <translation>唯一矩形</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>全双值坟墓+1</translation>
    </message>
    <message>
        <source>Remote pair</source>
        <translation>远程数对</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY链</translation>
    </message>
    <message>
        <source>Alternating chain</source>
        <translation>交替推理链</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-wing</source>
        <translation>ALS-XY翼</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>Cell forcing chain</source>
        <translation>单元格强制链</translation>
    </message>
    <message>
        <source>House forcing chain</source>
        <translation>区域强制链</translation>
    </message>
    <message>
        <source>Digit forcing chain</source>
        <translation>数字强制链</translation>
    </message>
    <message>
        <source>patterns</source>
        <translation>单数字模式</translation>
    </message>
    <message>
        <source>uniqueness</source>
        <translation>唯一性</translation>
    </message>
    <message>
        <source>almost locked sets</source>
        <translation>近似锁定集</translation>
    </message>
    <message>
        <source>forcing chains</source>
        <translation>强制链</translation>
    </message>
    <message>
        <source>%1: %2 is %3 or %4 is %5, so %6</source>
        <translation>%1：%2为%3或%4为%5，链的两端必有其一，故%6</translation>
    </message>
    <message>
        <source>%1: %2 split between %3 and %4; %5</source>
        <translation>%1：%2分处%3与%4；%5</translation>
    </message>
    <message>
        <source>%1: two sets linked by %2, so one holds %3; %4</source>
        <translation>%1：两组由%2相连，必有一组含%3；%4</translation>
    </message>
    <message>
        <source>%1: sets linked by %2, %3; an end has %4: %5</source>
        <translation>%1：各组由%2、%3相连，两端之一含%4：%5</translation>
    </message>
    <message>
        <source>%1 gets %2</source>
        <translation>%1填%2</translation>
    </message>
    <message>
        <source>%1: %2 without %3 breaks the position, so %4</source>
        <translation>%1：%2不填%3则盘面矛盾，故%4</translation>
    </message>
    <message>
        <source>%1: %2 as %3 breaks the position, so %4</source>
        <translation>%1：%2填%3则盘面矛盾，故%4</translation>
    </message>
    <message>
        <source>%1: wherever %2 goes in %3, %4</source>
        <translation>%1：%2无论填在%3何处，%4</translation>
    </message>
    <message>
        <source>%1: whether %2 is %3 or not, %4</source>
        <translation>%1：无论%2是否为%3，%4</translation>
    </message>
    <message>
        <source>%1: whatever %2 holds, %3</source>
        <translation>%1：无论%2填何数，%3</translation>
    </message>
    <message>
        <source>%1: %3 hold %2 in %4 or %5; %6</source>
        <translation>%1：%3的%2只在%4或%5；%6</translation>
    </message>
    <message>
        <source>%1: with %2 at %3, %4 is %2 and %5 has none; %6</source>
        <translation>%1：%3若为%2，则%4为%2，%5便无处可填；%6</translation>
    </message>
    <message>
        <source>%1: joined in %2, %3 or %4 is %5, so %6</source>
        <translation>%1：两链在%2相连，%3或%4必为%5，故%6</translation>
    </message>
    <message>
        <source>%1: only %2 has three candidates; it must be %3, else two answers</source>
        <translation>%1：仅%2有三个候选数；它必为%3，否则两解</translation>
    </message>
    <message>
        <source>%1: %2 is in %3 or %4; both lose %5, else two answers</source>
        <translation>%1：%2必在%3或%4；二者删去%5，否则两解</translation>
    </message>
    <message>
        <source>%1: %2 or %3 is %4, else two answers; %5</source>
        <translation>%1：%2或%3必为%4，否则两解；%5</translation>
    </message>
    <message>
        <source>%1: %2 alone in %3 gives two answers; %4</source>
        <translation>%1：%3若只剩%2则有两解；%4</translation>
    </message>
    <message>
        <source>%1: %2 alternate from %3 to %4, so %5</source>
        <translation>%1：%2从%3到%4交替出现，故%5</translation>
    </message>
    <message>
        <source>No square can be decided by singles</source>
        <translation>没有能用唯一数确定的空格</translation>
    </message>
    <message>
        <source>%1; try %2 (Ctrl+Shift+H)</source>
        <translation>%1；试试%2（Ctrl+Shift+H）</translation>
    </message>
    <message>
        <source>提示思路</source>
        <translation>提示思路</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Dynamic forcing chain</source>
        <translation>动态强制链</translation>
    </message>
    <message>
        <source>Nested forcing chain</source>
        <translation>嵌套强制链</translation>
    </message>
    <message>
        <source>Nested forcing chains</source>
        <translation>嵌套强制链</translation>
    </message>
    <message>
        <source>nested forcing chains</source>
        <translation>嵌套强制链</translation>
    </message>
    <message>
        <source>%1 has no digit left</source>
        <translation>%1无数可填</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1中没有%2的位置</translation>
    </message>
    <message>
        <source>%1: with %2, %3 ≠ %4 and %5; %6</source>
        <translation>%1：若%2，则%3≠%4，且%5；故%6</translation>
    </message>
    <message>
        <source>%1: with %2, %3; %4</source>
        <translation>%1：若%2，则%3；故%4</translation>
    </message>
</context>
</TS>
