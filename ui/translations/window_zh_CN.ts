<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TAboutForm</name>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TBestTimesForm</name>
    <message>
        <source>最佳成绩</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>超难</source>
        <translation>超难</translation>
    </message>
    <message>
        <source>用时</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>局号</source>
        <translation>局号</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>row %1, column %2: covered</source>
        <translation>第%1行第%2列：已遮住</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第%1行</translation>
    </message>
    <message>
        <source>given</source>
        <translation>题目数字</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>冲突</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>notes %1</source>
        <translation>候选数 %1</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>已标记</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>第%1行第%2列：%3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>候选数 %1</translation>
    </message>
    <message>
        <source>%1 placed by the step</source>
        <translation>此步填入%1</translation>
    </message>
    <message>
        <source>%1 removed by the step</source>
        <translation>此步删去%1</translation>
    </message>
    <message>
        <source>on the fish&apos;s base line</source>
        <translation>在鱼的基线上</translation>
    </message>
    <message>
        <source>on the fish&apos;s cover line</source>
        <translation>在鱼的覆盖线上</translation>
    </message>
    <message>
        <source>fin</source>
        <translation>鳍</translation>
    </message>
</context>
<context>
    <name>THowToPlayForm</name>
    <message>
        <source>打开第一个菜单，方向键在菜单间移动</source>
        <translation>打开第一个菜单，方向键在菜单间移动</translation>
    </message>
    <message>
        <source>放大窗口和棋盘</source>
        <translation>放大窗口和棋盘</translation>
    </message>
    <message>
        <source>缩小窗口和棋盘</source>
        <translation>缩小窗口和棋盘</translation>
    </message>
    <message>
        <source>恢复窗口原来的大小</source>
        <translation>恢复窗口原来的大小</translation>
    </message>
    <message>
        <source>显示光标，向左移动</source>
        <translation>显示光标，向左移动</translation>
    </message>
    <message>
        <source>显示光标，向右移动</source>
        <translation>显示光标，向右移动</translation>
    </message>
    <message>
        <source>显示光标，向上移动</source>
        <translation>显示光标，向上移动</translation>
    </message>
    <message>
        <source>显示光标，向下移动</source>
        <translation>显示光标，向下移动</translation>
    </message>
    <message>
        <source>光标移到第一列</source>
        <translation>光标移到第一列</translation>
    </message>
    <message>
        <source>光标移到最后一列</source>
        <translation>光标移到最后一列</translation>
    </message>
    <message>
        <source>光标移到第一行</source>
        <translation>光标移到第一行</translation>
    </message>
    <message>
        <source>光标移到最后一行</source>
        <translation>光标移到最后一行</translation>
    </message>
    <message>
        <source>隐藏光标，关闭数字轮</source>
        <translation>隐藏光标，关闭数字轮</translation>
    </message>
    <message>
        <source>在光标处填入数字；按住数字键再单击方格也可填入；加 Ctrl 记下或去掉候选数</source>
        <translation>在光标处填入数字；按住数字键再单击方格也可填入；加 Ctrl 记下或去掉候选数</translation>
    </message>
    <message>
        <source>清空光标处的方格（按住 X 再单击也可清空）；加 Ctrl 清除候选数</source>
        <translation>清空光标处的方格（按住 X 再单击也可清空）；加 Ctrl 清除候选数</translation>
    </message>
    <message>
        <source>输入谜题时：开始此谜题</source>
        <translation>输入谜题时：开始此谜题</translation>
    </message>
    <message>
        <source>玩法与按键</source>
        <translation>玩法与按键</translation>
    </message>
    <message>
        <source>在每一行、每一列和每个 3×3 方块中填入 1 到 9，每个数字只出现一次。
单击空格，在数字轮上选一个数字；或按住数字键（X 为清除）再单击方格。右键单击空格记下候选数。
方向键显示光标，数字键在光标处填入。检查、提示和提示思路在“选局”菜单中。</source>
        <translation>在每一行、每一列和每个 3×3 方块中填入 1 到 9，每个数字只出现一次。
单击空格，在数字轮上选一个数字；或按住数字键（X 为清除）再单击方格。右键单击空格记下候选数。
方向键显示光标，数字键在光标处填入。检查、提示和提示思路在“选局”菜单中。</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>作用</source>
        <translation>作用</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TLedDisplay</name>
    <message>
        <source>Clock hidden</source>
        <translation>计时已隐藏</translation>
    </message>
    <message>
        <source>Clock %1</source>
        <translation>计时 %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>新局</source>
        <translation>新局</translation>
    </message>
    <message>
        <source>开始新局</source>
        <translation>开始新局</translation>
    </message>
    <message>
        <source>载入</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>载入游戏</source>
        <translation>载入游戏</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>保存游戏</source>
        <translation>保存游戏</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>选局</translation>
    </message>
    <message>
        <source>选局</source>
        <translation>选局</translation>
    </message>
    <message>
        <source>难度：简单</source>
        <translation>难度：简单</translation>
    </message>
    <message>
        <source>难度：一般</source>
        <translation>难度：一般</translation>
    </message>
    <message>
        <source>难度：困难</source>
        <translation>难度：困难</translation>
    </message>
    <message>
        <source>难度：超难</source>
        <translation>难度：超难</translation>
    </message>
    <message>
        <source>重玩</source>
        <translation>重玩</translation>
    </message>
    <message>
        <source>重玩此局</source>
        <translation>重玩此局</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>检查错误</source>
        <translation>检查错误</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the hint button</comment>
        <translation>提示</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>自动演示</source>
        <translation>自动演示</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>退出游戏</source>
        <translation>退出游戏</translation>
    </message>
    <message>
        <source>在空格内填入数字</source>
        <translation>在空格内填入数字</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>选局</source>
        <comment>menu</comment>
        <translation>选局(&amp;G)</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置(&amp;O)</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>打印谜题集</source>
        <translation>打印谜题集</translation>
    </message>
    <message>
        <source>数独选局</source>
        <translation>数独选局</translation>
    </message>
    <message>
        <source>最佳成绩</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>复制谜题</source>
        <translation>复制谜题</translation>
    </message>
    <message>
        <source>粘贴谜题</source>
        <translation>粘贴谜题</translation>
    </message>
    <message>
        <source>填写候选数</source>
        <translation>填写候选数</translation>
    </message>
    <message>
        <source>每日谜题</source>
        <translation>每日谜题</translation>
    </message>
    <message>
        <source>提示思路</source>
        <translation>提示思路</translation>
    </message>
    <message>
        <source>提示所在坐标</source>
        <translation>提示所在坐标</translation>
    </message>
    <message>
        <source>提示所在方格</source>
        <translation>提示所在方格</translation>
    </message>
    <message>
        <source>已用时间</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>提示错误</source>
        <translation>提示错误</translation>
    </message>
    <message>
        <source>提示相同数字</source>
        <translation>提示相同数字</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>中英混合</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>The game is paused.

Click here or press P to go on.</source>
        <translation>游戏已暂停。

点击此处或按 P 键继续。</translation>
    </message>
    <message>
        <source>开始此谜题</source>
        <translation>开始此谜题</translation>
    </message>
    <message>
        <source>输入谜题</source>
        <translation>输入谜题</translation>
    </message>
    <message>
        <source>数独</source>
        <translation>数独</translation>
    </message>
    <message>
        <source>游戏进度</source>
        <translation>游戏进度</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>用时 %1</translation>
    </message>
    <message>
        <source>a new best time</source>
        <translation>新的最佳成绩</translation>
    </message>
    <message>
        <source>a new best time, number %1 at this level</source>
        <translation>本难度第 %1 名的最佳成绩</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Game commands, levels and the clock</source>
        <translation>游戏命令、难度和计时</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新局</translation>
    </message>
    <message>
        <source>Deal a new puzzle at the chosen level</source>
        <translation>按所选难度开始新局</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>载入游戏</translation>
    </message>
    <message>
        <source>Load the saved game</source>
        <translation>载入保存的游戏</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>保存游戏</translation>
    </message>
    <message>
        <source>Save this game</source>
        <translation>保存本局</translation>
    </message>
    <message>
        <source>Choose puzzle</source>
        <translation>选局</translation>
    </message>
    <message>
        <source>Play a puzzle by its number</source>
        <translation>按局号选择谜题</translation>
    </message>
    <message>
        <source>Level easy</source>
        <translation>难度：简单</translation>
    </message>
    <message>
        <source>Deal an easy puzzle</source>
        <translation>开始一局简单的谜题</translation>
    </message>
    <message>
        <source>Level normal</source>
        <translation>难度：一般</translation>
    </message>
    <message>
        <source>Deal a normal puzzle</source>
        <translation>开始一局一般的谜题</translation>
    </message>
    <message>
        <source>Level hard</source>
        <translation>难度：困难</translation>
    </message>
    <message>
        <source>Deal a hard puzzle</source>
        <translation>开始一局困难的谜题</translation>
    </message>
    <message>
        <source>Level expert</source>
        <translation>难度：超难</translation>
    </message>
    <message>
        <source>Deal an expert puzzle</source>
        <translation>开始一局超难的谜题</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重玩</translation>
    </message>
    <message>
        <source>Start this puzzle again</source>
        <translation>重新开始本局</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Mark the first wrong digit</source>
        <translation>标出第一个错误的数字</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Fill one square the rules force, or mark a wrong digit</source>
        <translation>填入一个能确定的数字，或标出错误的数字</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>自动演示</translation>
    </message>
    <message>
        <source>Solve the puzzle on screen, one square at a time</source>
        <translation>逐格演示解题过程</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save the puzzle sheet as a PDF</source>
        <translation>把谜题保存为 PDF 文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>关闭游戏</translation>
    </message>
    <message>
        <source>Board panel</source>
        <translation>棋盘区</translation>
    </message>
    <message>
        <source>The board with the help line above it</source>
        <translation>棋盘及其上方的提示行</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Nine rows of nine squares; the arrow keys move the cursor, digits fill a square</source>
        <translation>九行九列的方格；方向键移动光标，数字键填入数字</translation>
    </message>
    <message>
        <source>Hint marker</source>
        <translation>提示标记</translation>
    </message>
    <message>
        <source>Blinks over the square a hint filled</source>
        <translation>在提示填入的方格上闪烁</translation>
    </message>
    <message>
        <source>Held digit</source>
        <translation>按住的数字</translation>
    </message>
    <message>
        <source>The digit key held down, X for erase</source>
        <translation>按住的数字键，X 表示擦除</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>The game is paused; click to go on</source>
        <translation>游戏已暂停，点击继续</translation>
    </message>
    <message>
        <source>Number wheel</source>
        <translation>数字轮盘</translation>
    </message>
    <message>
        <source>Choose the digit for the clicked square</source>
        <translation>为点击的方格选择数字</translation>
    </message>
    <message>
        <source>Number ring</source>
        <translation>数字环</translation>
    </message>
    <message>
        <source>The digits to choose from</source>
        <translation>可选的数字</translation>
    </message>
    <message>
        <source>Wheel centre</source>
        <translation>轮盘中心</translation>
    </message>
    <message>
        <source>Keeps the square as it is; in notes mode clears its notes</source>
        <translation>保持方格不变；在候选数模式下清除候选数</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Empty the square</source>
        <translation>清空方格</translation>
    </message>
    <message>
        <source>Current digit</source>
        <translation>当前数字</translation>
    </message>
    <message>
        <source>The digit the square holds now</source>
        <translation>方格中现有的数字</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Puzzle number and progress</source>
        <translation>局号和进度</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>Squares filled, in percent</source>
        <translation>已填方格的百分比</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>数字 %1</translation>
    </message>
    <message>
        <source>Write %1 in the square</source>
        <translation>在方格中填入 %1</translation>
    </message>
    <message>
        <source>Time played, minutes and seconds</source>
        <translation>已用时间，分和秒</translation>
    </message>
    <message>
        <source>Help line: the result of a check, a hint or an entry</source>
        <translation>提示行：检查、提示或输入的结果</translation>
    </message>
    <message>
        <source>The time of the finished puzzle</source>
        <translation>完成本局所用的时间</translation>
    </message>
    <message>
        <source>Puzzle number</source>
        <translation>局号</translation>
    </message>
    <message>
        <source>Progress: squares filled and squares to go</source>
        <translation>进度：已填和待填的方格数</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>No PDF viewer was found to open the sheet.<byte value="xd"/>
It is saved as %1</source>
        <translation>找不到可以打开谜题的 PDF 阅读器。<byte value="xd"/>
文件已保存为 %1</translation>
    </message>
    <message>
        <source>Click on the coloured buttons to choose a difficulty level</source>
        <translation>点击彩色按钮选择难度</translation>
    </message>
    <message>
        <source>Enter Puzzle Number</source>
        <translation>输入局号</translation>
    </message>
    <message>
        <source>Enter a value between 1 and 2147483647</source>
        <translation>请输入 1 到 2147483647 之间的数</translation>
    </message>
    <message>
        <source>No PDF viewer was found to open the puzzle book.<byte value="xd"/>
It is saved as %1</source>
        <translation>找不到可以打开谜题集的 PDF 阅读器。<byte value="xd"/>
文件已保存为 %1</translation>
    </message>
    <message>
        <source>玩法与按键</source>
        <translation>玩法与按键</translation>
    </message>
    <message>
        <source>剩余数字</source>
        <translation>剩余数字</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>更难的谜题</source>
        <translation>更难的谜题</translation>
    </message>
    <message>
        <source>练习技巧</source>
        <translation>练习技巧</translation>
    </message>
    <message>
        <source>a new best time, number %1 in this family</source>
        <translation>本类第 %1 名的最佳成绩</translation>
    </message>
    <message>
        <source>启动时继续</source>
        <translation>启动时继续</translation>
    </message>
    <message>
        <source>正在出题……</source>
        <translation>正在出题……</translation>
    </message>
</context>
<context>
    <name>TPuzzleBookForm</name>
    <message>
        <source>打印谜题集</source>
        <translation>打印谜题集</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>超难</source>
        <translation>超难</translation>
    </message>
    <message>
        <source>难度</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>题数</source>
        <translation>题数</translation>
    </message>
    <message>
        <source>每页题数</source>
        <translation>每页题数</translation>
    </message>
    <message>
        <source>附答案</source>
        <translation>附答案</translation>
    </message>
    <message>
        <source>起始局号</source>
        <translation>起始局号</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>美国信纸</translation>
    </message>
    <message>
        <source>纸张</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>按难度</source>
        <translation>按难度</translation>
    </message>
    <message>
        <source>技巧</source>
        <translation>技巧</translation>
    </message>
</context>
<context>
    <name>TQtDialogs</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message>
        <source>统计</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>超难</source>
        <translation>超难</translation>
    </message>
    <message>
        <source>开局</source>
        <translation>开局</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>完成率</source>
        <translation>完成率</translation>
    </message>
    <message>
        <source>最佳</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle: played on %1 days, %2 in a row now, %3 at most</source>
        <translation>每日谜题：玩过 %1 天，目前连续 %2 天，最长连续 %3 天</translation>
    </message>
    <message>
        <source>Counted since %1</source>
        <translation>自 %1 起统计</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
