<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TAboutForm</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TBestTimesForm</name>
    <message>
        <source>最佳成绩</source>
        <translation>Best Times</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>超难</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>用时</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>局号</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>row %1, column %2: covered</source>
        <translation>row %1, column %2: covered</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>given</source>
        <translation>given</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflict</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>notes %1</source>
        <translation>notes %1</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marked</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>candidates %1</source>
        <translation>candidates %1</translation>
    </message>
    <message>
        <source>%1 placed by the step</source>
        <translation>%1 placed by the step</translation>
    </message>
    <message>
        <source>%1 removed by the step</source>
        <translation>%1 removed by the step</translation>
    </message>
    <message>
        <source>on the fish&apos;s base line</source>
        <translation>on the fish&apos;s base line</translation>
    </message>
    <message>
        <source>on the fish&apos;s cover line</source>
        <translation>on the fish&apos;s cover line</translation>
    </message>
    <message>
        <source>fin</source>
        <translation>fin</translation>
    </message>
</context>
<context>
    <name>THowToPlayForm</name>
    <message>
        <source>打开第一个菜单，方向键在菜单间移动</source>
        <translation>Open the first menu; the arrow keys walk on</translation>
    </message>
    <message>
        <source>放大窗口和棋盘</source>
        <translation>Make the window and the board larger</translation>
    </message>
    <message>
        <source>缩小窗口和棋盘</source>
        <translation>Make the window and the board smaller</translation>
    </message>
    <message>
        <source>恢复窗口原来的大小</source>
        <translation>Back to the window&apos;s opening size</translation>
    </message>
    <message>
        <source>显示光标，向左移动</source>
        <translation>Show the cursor, move it left</translation>
    </message>
    <message>
        <source>显示光标，向右移动</source>
        <translation>Show the cursor, move it right</translation>
    </message>
    <message>
        <source>显示光标，向上移动</source>
        <translation>Show the cursor, move it up</translation>
    </message>
    <message>
        <source>显示光标，向下移动</source>
        <translation>Show the cursor, move it down</translation>
    </message>
    <message>
        <source>光标移到第一列</source>
        <translation>Cursor to the first column</translation>
    </message>
    <message>
        <source>光标移到最后一列</source>
        <translation>Cursor to the last column</translation>
    </message>
    <message>
        <source>光标移到第一行</source>
        <translation>Cursor to the top row</translation>
    </message>
    <message>
        <source>光标移到最后一行</source>
        <translation>Cursor to the bottom row</translation>
    </message>
    <message>
        <source>隐藏光标，关闭数字轮</source>
        <translation>Hide the cursor, close the wheel</translation>
    </message>
    <message>
        <source>在光标处填入数字；按住数字键再单击方格也可填入；加 Ctrl 记下或去掉候选数</source>
        <translation>Write the digit at the cursor; held down, a click on a square writes it too; with Ctrl, note it or take the note away</translation>
    </message>
    <message>
        <source>清空光标处的方格（按住 X 再单击也可清空）；加 Ctrl 清除候选数</source>
        <translation>Empty the square at the cursor (or hold X and click); with Ctrl, clear its notes</translation>
    </message>
    <message>
        <source>输入谜题时：开始此谜题</source>
        <translation>While entering a puzzle: start it</translation>
    </message>
    <message>
        <source>玩法与按键</source>
        <translation>How to play and keys</translation>
    </message>
    <message>
        <source>在每一行、每一列和每个 3×3 方块中填入 1 到 9，每个数字只出现一次。
单击空格，在数字轮上选一个数字；或按住数字键（X 为清除）再单击方格。右键单击空格记下候选数。
方向键显示光标，数字键在光标处填入。检查、提示和提示思路在“选局”菜单中。</source>
        <translation>Fill every row, every column and every 3×3 box with the digits 1 to 9, each digit once.
Click an empty square and choose a digit on the wheel, or hold a digit key (X to erase) and click a square. Right-click an empty square to note candidates.
The arrow keys show a cursor and the digit keys write at it. Check, hint and explain a step are in the Game menu.</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>作用</source>
        <translation>What it does</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TLedDisplay</name>
    <message>
        <source>Clock hidden</source>
        <translation>Clock hidden</translation>
    </message>
    <message>
        <source>Clock %1</source>
        <translation>Clock %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>新局</source>
        <translation>New</translation>
    </message>
    <message>
        <source>开始新局</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>载入</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>载入游戏</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存游戏</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>选局</source>
        <translation>Choose a puzzle</translation>
    </message>
    <message>
        <source>难度：简单</source>
        <translation>Level: Easy</translation>
    </message>
    <message>
        <source>难度：一般</source>
        <translation>Level: Normal</translation>
    </message>
    <message>
        <source>难度：困难</source>
        <translation>Level: Hard</translation>
    </message>
    <message>
        <source>难度：超难</source>
        <translation>Level: Expert</translation>
    </message>
    <message>
        <source>重玩</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>重玩此局</source>
        <translation>Restart this puzzle</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>检查错误</source>
        <translation>Check for errors</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>the hint button</comment>
        <translation>Hint</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>自动演示</source>
        <translation>Solve on screen</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>退出游戏</source>
        <translation>Exit the game</translation>
    </message>
    <message>
        <source>在空格内填入数字</source>
        <translation>Fill the empty squares with digits</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>选局</source>
        <comment>menu</comment>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>打印谜题集</source>
        <translation>Print a puzzle book</translation>
    </message>
    <message>
        <source>数独选局</source>
        <translation>Choose a puzzle by number</translation>
    </message>
    <message>
        <source>最佳成绩</source>
        <translation>Best times</translation>
    </message>
    <message>
        <source>复制谜题</source>
        <translation>Copy puzzle</translation>
    </message>
    <message>
        <source>粘贴谜题</source>
        <translation>Paste puzzle</translation>
    </message>
    <message>
        <source>填写候选数</source>
        <translation>Fill in candidates</translation>
    </message>
    <message>
        <source>每日谜题</source>
        <translation>Puzzle of the day</translation>
    </message>
    <message>
        <source>提示思路</source>
        <translation>Explain a step</translation>
    </message>
    <message>
        <source>提示所在坐标</source>
        <translation>Highlight row and column</translation>
    </message>
    <message>
        <source>提示所在方格</source>
        <translation>Highlight box</translation>
    </message>
    <message>
        <source>已用时间</source>
        <translation>Show the time</translation>
    </message>
    <message>
        <source>提示错误</source>
        <translation>Highlight errors</translation>
    </message>
    <message>
        <source>提示相同数字</source>
        <translation>Highlight the same digit</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>中英混合</source>
        <translation>Chinese and English mixed</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>The game is paused.

Click here or press P to go on.</source>
        <translation>The game is paused.

Click here or press P to go on.</translation>
    </message>
    <message>
        <source>开始此谜题</source>
        <translation>Start this puzzle</translation>
    </message>
    <message>
        <source>输入谜题</source>
        <translation>Enter a puzzle</translation>
    </message>
    <message>
        <source>数独</source>
        <translation>Sudoku</translation>
    </message>
    <message>
        <source>游戏进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Time %1</translation>
    </message>
    <message>
        <source>a new best time</source>
        <translation>a new best time</translation>
    </message>
    <message>
        <source>a new best time, number %1 at this level</source>
        <translation>a new best time, number %1 at this level</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Game commands, levels and the clock</source>
        <translation>Game commands, levels and the clock</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Deal a new puzzle at the chosen level</source>
        <translation>Deal a new puzzle at the chosen level</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Load the saved game</source>
        <translation>Load the saved game</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Save this game</source>
        <translation>Save this game</translation>
    </message>
    <message>
        <source>Choose puzzle</source>
        <translation>Choose puzzle</translation>
    </message>
    <message>
        <source>Play a puzzle by its number</source>
        <translation>Play a puzzle by its number</translation>
    </message>
    <message>
        <source>Level easy</source>
        <translation>Level easy</translation>
    </message>
    <message>
        <source>Deal an easy puzzle</source>
        <translation>Deal an easy puzzle</translation>
    </message>
    <message>
        <source>Level normal</source>
        <translation>Level normal</translation>
    </message>
    <message>
        <source>Deal a normal puzzle</source>
        <translation>Deal a normal puzzle</translation>
    </message>
    <message>
        <source>Level hard</source>
        <translation>Level hard</translation>
    </message>
    <message>
        <source>Deal a hard puzzle</source>
        <translation>Deal a hard puzzle</translation>
    </message>
    <message>
        <source>Level expert</source>
        <translation>Level expert</translation>
    </message>
    <message>
        <source>Deal an expert puzzle</source>
        <translation>Deal an expert puzzle</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Start this puzzle again</source>
        <translation>Start this puzzle again</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Mark the first wrong digit</source>
        <translation>Mark the first wrong digit</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Fill one square the rules force, or mark a wrong digit</source>
        <translation>Fill one square the rules force, or mark a wrong digit</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Solve the puzzle on screen, one square at a time</source>
        <translation>Solve the puzzle on screen, one square at a time</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save the puzzle sheet as a PDF</source>
        <translation>Save the puzzle sheet as a PDF</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Close the game</translation>
    </message>
    <message>
        <source>Board panel</source>
        <translation>Board panel</translation>
    </message>
    <message>
        <source>The board with the help line above it</source>
        <translation>The board with the help line above it</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Nine rows of nine squares; the arrow keys move the cursor, digits fill a square</source>
        <translation>Nine rows of nine squares; the arrow keys move the cursor, digits fill a square</translation>
    </message>
    <message>
        <source>Hint marker</source>
        <translation>Hint marker</translation>
    </message>
    <message>
        <source>Blinks over the square a hint filled</source>
        <translation>Blinks over the square a hint filled</translation>
    </message>
    <message>
        <source>Held digit</source>
        <translation>Held digit</translation>
    </message>
    <message>
        <source>The digit key held down, X for erase</source>
        <translation>The digit key held down, X for erase</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>The game is paused; click to go on</source>
        <translation>The game is paused; click to go on</translation>
    </message>
    <message>
        <source>Number wheel</source>
        <translation>Number wheel</translation>
    </message>
    <message>
        <source>Choose the digit for the clicked square</source>
        <translation>Choose the digit for the clicked square</translation>
    </message>
    <message>
        <source>Number ring</source>
        <translation>Number ring</translation>
    </message>
    <message>
        <source>The digits to choose from</source>
        <translation>The digits to choose from</translation>
    </message>
    <message>
        <source>Wheel centre</source>
        <translation>Wheel centre</translation>
    </message>
    <message>
        <source>Keeps the square as it is; in notes mode clears its notes</source>
        <translation>Keeps the square as it is; in notes mode clears its notes</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Empty the square</source>
        <translation>Empty the square</translation>
    </message>
    <message>
        <source>Current digit</source>
        <translation>Current digit</translation>
    </message>
    <message>
        <source>The digit the square holds now</source>
        <translation>The digit the square holds now</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Puzzle number and progress</source>
        <translation>Puzzle number and progress</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Progress bar</translation>
    </message>
    <message>
        <source>Squares filled, in percent</source>
        <translation>Squares filled, in percent</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Digit %1</translation>
    </message>
    <message>
        <source>Write %1 in the square</source>
        <translation>Write %1 in the square</translation>
    </message>
    <message>
        <source>Time played, minutes and seconds</source>
        <translation>Time played, minutes and seconds</translation>
    </message>
    <message>
        <source>Help line: the result of a check, a hint or an entry</source>
        <translation>Help line: the result of a check, a hint or an entry</translation>
    </message>
    <message>
        <source>The time of the finished puzzle</source>
        <translation>The time of the finished puzzle</translation>
    </message>
    <message>
        <source>Puzzle number</source>
        <translation>Puzzle number</translation>
    </message>
    <message>
        <source>Progress: squares filled and squares to go</source>
        <translation>Progress: squares filled and squares to go</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No PDF viewer was found to open the sheet.<byte value="xd"/>
It is saved as %1</source>
        <translation>No PDF viewer was found to open the sheet.<byte value="xd"/>
It is saved as %1</translation>
    </message>
    <message>
        <source>Click on the coloured buttons to choose a difficulty level</source>
        <translation>Click on the coloured buttons to choose a difficulty level</translation>
    </message>
    <message>
        <source>Enter Puzzle Number</source>
        <translation>Enter Puzzle Number</translation>
    </message>
    <message>
        <source>Enter a value between 1 and 2147483647</source>
        <translation>Enter a value between 1 and 2147483647</translation>
    </message>
    <message>
        <source>No PDF viewer was found to open the puzzle book.<byte value="xd"/>
It is saved as %1</source>
        <translation>No PDF viewer was found to open the puzzle book.<byte value="xd"/>
It is saved as %1</translation>
    </message>
    <message>
        <source>玩法与按键</source>
        <translation>How to play and keys</translation>
    </message>
    <message>
        <source>剩余数字</source>
        <translation>Digits left</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>更难的谜题</source>
        <translation>Harder puzzles</translation>
    </message>
    <message>
        <source>练习技巧</source>
        <translation>Practise a technique</translation>
    </message>
    <message>
        <source>a new best time, number %1 in this family</source>
        <translation>a new best time, number %1 in this family</translation>
    </message>
    <message>
        <source>启动时继续</source>
        <translation>Continue the last game at start</translation>
    </message>
    <message>
        <source>正在出题……</source>
        <translation>Dealing the puzzles…</translation>
    </message>
</context>
<context>
    <name>TPuzzleBookForm</name>
    <message>
        <source>打印谜题集</source>
        <translation>Print a Puzzle Book</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>超难</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>难度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>题数</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>每页题数</source>
        <translation>Puzzles per page</translation>
    </message>
    <message>
        <source>附答案</source>
        <translation>With answers</translation>
    </message>
    <message>
        <source>起始局号</source>
        <translation>First puzzle number</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>纸张</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>按难度</source>
        <translation>By level</translation>
    </message>
    <message>
        <source>技巧</source>
        <translation>Techniques</translation>
    </message>
</context>
<context>
    <name>TQtDialogs</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>TStatisticsForm</name>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>超难</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>开局</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>完成率</source>
        <translation>Completion</translation>
    </message>
    <message>
        <source>最佳</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle: played on %1 days, %2 in a row now, %3 at most</source>
        <translation>Today&apos;s puzzle: played on %1 days, %2 in a row now, %3 at most</translation>
    </message>
    <message>
        <source>Counted since %1</source>
        <translation>Counted since %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
