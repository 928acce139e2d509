<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GameText</name>
    <message>
        <source>row %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>box %1</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Naked single</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Hidden single</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Pointing</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Claiming</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Naked pair</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Hidden pair</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Naked triple</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Hidden triple</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <translation>Naked quad</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Hidden quad</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-wing</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Jellyfish</translation>
    </message>
    <message>
        <source>XY-wing</source>
        <translation>XY-wing</translation>
    </message>
    <message>
        <source>XYZ-wing</source>
        <translation>XYZ-wing</translation>
    </message>
    <message>
        <source>W-wing</source>
        <translation>W-wing</translation>
    </message>
    <message>
        <source>Simple colouring</source>
        <translation>Simple colouring</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-chain</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>rows %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>columns %1</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>one</source>
        <translation>one</translation>
    </message>
    <message>
        <source>two</source>
        <translation>two</translation>
    </message>
    <message>
        <source>three</source>
        <translation>three</translation>
    </message>
    <message>
        <source>four</source>
        <translation>four</translation>
    </message>
    <message>
        <source>%1: %2 is the only digit left for %3</source>
        <translation>%1: %2 is the only digit left for %3</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>The given squares of this game have no single answer, so it cannot be checked</source>
        <translation>The given squares of this game have no single answer, so it cannot be checked</translation>
    </message>
    <message>
        <source>The given squares of this game have no single answer, so no hint can be given</source>
        <translation>The given squares of this game have no single answer, so no hint can be given</translation>
    </message>
    <message>
        <source>The given squares of this game have no single answer, so no step can be explained</source>
        <translation>The given squares of this game have no single answer, so no step can be explained</translation>
    </message>
    <message>
        <source>A number on the board is wrong, so no step can be worked out from it</source>
        <translation>A number on the board is wrong, so no step can be worked out from it</translation>
    </message>
    <message>
        <source>No step can be found with the techniques this game knows</source>
        <translation>No step can be found with the techniques this game knows</translation>
    </message>
    <message>
        <source>The next step lies in the marked squares</source>
        <translation>The next step lies in the marked squares</translation>
    </message>
    <message>
        <source>The number %1 does not belong here</source>
        <translation>The number %1 does not belong here</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>Ok so far...</source>
        <translation>Ok so far...</translation>
    </message>
    <message>
        <source>The only possible number that can go here is %1</source>
        <translation>The only possible number that can go here is %1</translation>
    </message>
    <message>
        <source>Puzzle Complete</source>
        <translation>Puzzle Complete</translation>
    </message>
    <message>
        <source>Puzzle of the day for %1-%2-%3, level %4</source>
        <translation>Puzzle of the day for %1-%2-%3, level %4</translation>
    </message>
    <message>
        <source>Progress: %1 so far, %2 to go </source>
        <translation>Progress: %1 so far, %2 to go </translation>
    </message>
    <message>
        <source>Puzzle: entering</source>
        <translation>Puzzle: entering</translation>
    </message>
    <message>
        <source>Puzzle: entered</source>
        <translation>Puzzle: entered</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Puzzle: %1</translation>
    </message>
    <message>
        <source>Puzzle Complete - Congratulations!</source>
        <translation>Puzzle Complete - Congratulations!</translation>
    </message>
    <message>
        <source>There are one or more squares wrong...</source>
        <translation>There are one or more squares wrong...</translation>
    </message>
    <message>
        <source>something that is not a file has its name</source>
        <translation>something that is not a file has its name</translation>
    </message>
    <message>
        <source>The game was saved, but its notes could not be written: %1.</source>
        <translation>The game was saved, but its notes could not be written: %1.</translation>
    </message>
    <message>
        <source>No saved game found</source>
        <translation>No saved game found</translation>
    </message>
    <message>
        <source>Type the givens, then press Enter to play them</source>
        <translation>Type the givens, then press Enter to play them</translation>
    </message>
    <message>
        <source>You have a game in progress. <byte value="xd"/>
<byte value="xd"/>
Would you like to save it?</source>
        <translation>You have a game in progress. <byte value="xd"/>
<byte value="xd"/>
Would you like to save it?</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>These givens clash: %1</source>
        <translation>These givens clash: %1</translation>
    </message>
    <message>
        <source>This puzzle has no answer</source>
        <translation>This puzzle has no answer</translation>
    </message>
    <message>
        <source>This puzzle has more than one answer: %1 and %2 can differ</source>
        <translation>This puzzle has more than one answer: %1 and %2 can differ</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>r%1c%2</translation>
    </message>
    <message>
        <source>singles</source>
        <translation>singles</translation>
    </message>
    <message>
        <source>intersections</source>
        <translation>intersections</translation>
    </message>
    <message>
        <source>subsets</source>
        <translation>subsets</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>fish</translation>
    </message>
    <message>
        <source>wings</source>
        <translation>wings</translation>
    </message>
    <message>
        <source>chains</source>
        <translation>chains</translation>
    </message>
    <message>
        <source>search</source>
        <translation>search</translation>
    </message>
    <message>
        <source>Puzzle: entered (%1)</source>
        <translation>Puzzle: entered (%1)</translation>
    </message>
    <message>
        <source>There is no puzzle on the board to copy</source>
        <translation>There is no puzzle on the board to copy</translation>
    </message>
    <message>
        <source>No givens clash now: press Enter or choose %1</source>
        <translation>No givens clash now: press Enter or choose %1</translation>
    </message>
    <message>
        <source>%1 (Ctrl+Z) brings back the game you were playing</source>
        <translation>%1 (Ctrl+Z) brings back the game you were playing</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>开始此谜题</source>
        <translation>Start this puzzle</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle: its text is over 16 KB</source>
        <translation>The clipboard holds no puzzle: its text is over 16 KB</translation>
    </message>
    <message>
        <source>The clipboard holds more than one puzzle; copy just one</source>
        <translation>The clipboard holds more than one puzzle; copy just one</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle; copy 81 squares, . or 0 for empty</source>
        <translation>The clipboard holds no puzzle; copy 81 squares, . or 0 for empty</translation>
    </message>
    <message>
        <source>The statistics file could not be read and is kept as %1; counting goes on in a new one</source>
        <translation>The statistics file could not be read and is kept as %1; counting goes on in a new one</translation>
    </message>
    <message>
        <source>Singles</source>
        <translation>Singles</translation>
    </message>
    <message>
        <source>Intersections</source>
        <translation>Intersections</translation>
    </message>
    <message>
        <source>Subsets</source>
        <translation>Subsets</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>Wings</source>
        <translation>Wings</translation>
    </message>
    <message>
        <source>Chains</source>
        <translation>Chains</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No puzzle was found for number %1</source>
        <translation>No puzzle was found for number %1</translation>
    </message>
    <message>
        <source>Practice puzzle %1: it needs %2 at least once</source>
        <translation>Practice puzzle %1: it needs %2 at least once</translation>
    </message>
    <message>
        <source>Rated puzzle %1: it needs %2 and nothing harder</source>
        <translation>Rated puzzle %1: it needs %2 and nothing harder</translation>
    </message>
    <message>
        <source>%2 %1</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1, …</source>
        <translation>%1, …</translation>
    </message>
    <message>
        <source>no square loses a digit</source>
        <translation>no square loses a digit</translation>
    </message>
    <message>
        <source>%1 loses %2</source>
        <translation>%1 loses %2</translation>
    </message>
    <message>
        <source>%1 lose %2</source>
        <translation>%1 lose %2</translation>
    </message>
    <message>
        <source>%1; …</source>
        <translation>%1; …</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: whatever %2 holds, %3 or %4 is %5, so %6</source>
        <translation>%1: whatever %2 holds, %3 or %4 is %5, so %6</translation>
    </message>
    <message>
        <source>%1: one of %2 is %3, so %4</source>
        <translation>%1: one of %2 is %3, so %4</translation>
    </message>
    <message>
        <source>%1: %2, %3 are %4 or %5; linked by %5 in %6, one is %4: %7</source>
        <translation>%1: %2, %3 are %4 or %5; linked by %5 in %6, one is %4: %7</translation>
    </message>
    <message>
        <source>%1: one colour sees itself and is false; %2</source>
        <translation>%1: one colour sees itself and is false; %2</translation>
    </message>
    <message>
        <source>%1: one colour holds %2; seeing both, %3</source>
        <translation>%1: one colour holds %2; seeing both, %3</translation>
    </message>
    <message>
        <source>%1: %2 is in %3 or in %4, the chain&apos;s ends, so %5</source>
        <translation>%1: %2 is in %3 or in %4, the chain&apos;s ends, so %5</translation>
    </message>
    <message>
        <source>%1: %2 fits only %3 in %4</source>
        <translation>%1: %2 fits only %3 in %4</translation>
    </message>
    <message>
        <source>%1: in %2, %3 fits only %4, so %5</source>
        <translation>%1: in %2, %3 fits only %4, so %5</translation>
    </message>
    <message>
        <source>%1: %2 fill %3 squares of %4; %5 loses them</source>
        <translation>%1: %2 fill %3 squares of %4; %5 loses them</translation>
    </message>
    <message>
        <source>%1: %2 fill %3 squares of %4; %5 lose them</source>
        <translation>%1: %2 fill %3 squares of %4; %5 lose them</translation>
    </message>
    <message>
        <source>%1: in %2, %3 fit only %4; they lose the rest</source>
        <translation>%1: in %2, %3 fit only %4; they lose the rest</translation>
    </message>
    <message>
        <source>%1: %2 in %3 lies in %4; %5</source>
        <translation>%1: %2 in %3 lies in %4; %5</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Patterns</translation>
    </message>
    <message>
        <source>Uniqueness</source>
        <translation>Uniqueness</translation>
    </message>
    <message>
        <source>Almost locked sets</source>
        <translation>Almost locked sets</translation>
    </message>
    <message>
        <source>Forcing chains</source>
        <translation>Forcing chains</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Skyscraper</translation>
    </message>
    <message>
        <source>Two-string kite</source>
        <translation>Two-string kite</translation>
    </message>
    <message>
        <source>Empty rectangle</source>
        <translation>Empty rectangle</translation>
    </message>
    <message>
        <source>Finned X-wing</source>
        <translation>Finned X-wing</translation>
    </message>
    <message>
        <source>Finned swordfish</source>
        <translation>Finned swordfish</translation>
    </message>
    <message>
        <source>Unique rectangle</source>
        <translation>Unique rectangle</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>Remote pair</source>
        <translation>Remote pair</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-chain</translation>
    </message>
    <message>
        <source>Alternating chain</source>
        <translation>Alternating chain</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-wing</source>
        <translation>ALS-XY-wing</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>Cell forcing chain</source>
        <translation>Cell forcing chain</translation>
    </message>
    <message>
        <source>House forcing chain</source>
        <translation>House forcing chain</translation>
    </message>
    <message>
        <source>Digit forcing chain</source>
        <translation>Digit forcing chain</translation>
    </message>
    <message>
        <source>patterns</source>
        <translation>patterns</translation>
    </message>
    <message>
        <source>uniqueness</source>
        <translation>uniqueness</translation>
    </message>
    <message>
        <source>almost locked sets</source>
        <translation>almost locked sets</translation>
    </message>
    <message>
        <source>forcing chains</source>
        <translation>forcing chains</translation>
    </message>
    <message>
        <source>%1: %2 is %3 or %4 is %5, so %6</source>
        <translation>%1: %2 is %3 or %4 is %5, so %6</translation>
    </message>
    <message>
        <source>%1: %2 split between %3 and %4; %5</source>
        <translation>%1: %2 split between %3 and %4; %5</translation>
    </message>
    <message>
        <source>%1: two sets linked by %2, so one holds %3; %4</source>
        <translation>%1: two sets linked by %2, so one holds %3; %4</translation>
    </message>
    <message>
        <source>%1: sets linked by %2, %3; an end has %4: %5</source>
        <translation>%1: sets linked by %2, %3; an end has %4: %5</translation>
    </message>
    <message>
        <source>%1 gets %2</source>
        <translation>%1 gets %2</translation>
    </message>
    <message>
        <source>%1: %2 without %3 breaks the position, so %4</source>
        <translation>%1: %2 without %3 breaks the position, so %4</translation>
    </message>
    <message>
        <source>%1: %2 as %3 breaks the position, so %4</source>
        <translation>%1: %2 as %3 breaks the position, so %4</translation>
    </message>
    <message>
        <source>%1: wherever %2 goes in %3, %4</source>
        <translation>%1: wherever %2 goes in %3, %4</translation>
    </message>
    <message>
        <source>%1: whether %2 is %3 or not, %4</source>
        <translation>%1: whether %2 is %3 or not, %4</translation>
    </message>
    <message>
        <source>%1: whatever %2 holds, %3</source>
        <translation>%1: whatever %2 holds, %3</translation>
    </message>
    <message>
        <source>%1: %3 hold %2 in %4 or %5; %6</source>
        <translation>%1: %3 hold %2 in %4 or %5; %6</translation>
    </message>
    <message>
        <source>%1: with %2 at %3, %4 is %2 and %5 has none; %6</source>
        <translation>%1: with %2 at %3, %4 is %2 and %5 has none; %6</translation>
    </message>
    <message>
        <source>%1: joined in %2, %3 or %4 is %5, so %6</source>
        <translation>%1: joined in %2, %3 or %4 is %5, so %6</translation>
    </message>
    <message>
        <source>%1: only %2 has three candidates; it must be %3, else two answers</source>
        <translation>%1: only %2 has three candidates; it must be %3, else two answers</translation>
    </message>
    <message>
        <source>%1: %2 is in %3 or %4; both lose %5, else two answers</source>
        <translation>%1: %2 is in %3 or %4; both lose %5, else two answers</translation>
    </message>
    <message>
        <source>%1: %2 or %3 is %4, else two answers; %5</source>
        <translation>%1: %2 or %3 is %4, else two answers; %5</translation>
    </message>
    <message>
        <source>%1: %2 alone in %3 gives two answers; %4</source>
        <translation>%1: %2 alone in %3 gives two answers; %4</translation>
    </message>
    <message>
        <source>%1: %2 alternate from %3 to %4, so %5</source>
        <translation>%1: %2 alternate from %3 to %4, so %5</translation>
    </message>
    <message>
        <source>No square can be decided by singles</source>
        <translation>No square can be decided by singles</translation>
    </message>
    <message>
        <source>%1; try %2 (Ctrl+Shift+H)</source>
        <translation>%1; try %2 (Ctrl+Shift+H)</translation>
    </message>
    <message>
        <source>提示思路</source>
        <translation>Explain a step</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Dynamic forcing chain</source>
        <translation>Dynamic forcing chain</translation>
    </message>
    <message>
        <source>Nested forcing chain</source>
        <translation>Nested forcing chain</translation>
    </message>
    <message>
        <source>Nested forcing chains</source>
        <translation>Nested forcing chains</translation>
    </message>
    <message>
        <source>nested forcing chains</source>
        <translation>nested forcing chains</translation>
    </message>
    <message>
        <source>%1 has no digit left</source>
        <translation>%1 has no digit left</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 has no %2</translation>
    </message>
    <message>
        <source>%1: with %2, %3 ≠ %4 and %5; %6</source>
        <translation>%1: with %2, %3 ≠ %4 and %5; %6</translation>
    </message>
    <message>
        <source>%1: with %2, %3; %4</source>
        <translation>%1: with %2, %3; %4</translation>
    </message>
</context>
</TS>
