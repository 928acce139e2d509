#include "MainUnit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>

#include "AboutUnit.h"
#include "BalloonHints.h"
#include "BestTimesUnit.h"
#include "BlinkLabel.h"
#include "BoardAccessible.h"
#include "Conflicts.h"
#include "DarkWindow.h"
#include "Dialogs.h"
#include "DigitsLeftRing.h"
#include "FilePlaces.h"
#include "Fonts.h"
#include "GameTextView.h"
#include "HowToPlayUnit.h"
#include "KeyTable.h"
#include "LedDisplay.h"
#include "PaintBox.h"
#include "PausePanel.h"
#include "PuzzleBookUnit.h"
#include "PuzzleSheet.h"
#include "RatedDeal.h"
#include "Shape.h"
#include "StatisticsUnit.h"
#include "StatusProgressBar.h"
#include "TagLabel.h"
#include "ToolPictures.h"

namespace {

const QColor kPurple(128, 0, 128);
const QColor kNavy(0, 0, 128);
const QColor kPaleYellow(255, 255, 128);
// A digit placed nine times, on the light and on the dark wheel.
const QRgb kSpentInk[2] = {qRgb(128, 128, 128), qRgb(0x78, 0x78, 0x78)};

// A translated sentence may end in its own language's full stop (U+3002 in Chinese).
QString WithFullStop(QString text) {
  if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QChar(0x3002))) text += QLatin1Char('.');
  return text;
}

TRgbImage ToRgbImage(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  TRgbImage picture;
  picture.Width = rgb.width();
  picture.Height = rgb.height();
  picture.Pixels.resize(static_cast<size_t>(rgb.width()) * rgb.height() * 3);
  for (int y = 0; y < rgb.height(); ++y) {
    const uchar* line = rgb.constScanLine(y);
    std::copy(line, line + rgb.width() * 3,
              picture.Pixels.begin() + static_cast<ptrdiff_t>(y) * rgb.width() * 3);
  }
  return picture;
}

}  // namespace

TMainForm::TMainForm(const QString& executablePath, TDialogs* dialogs, QWidget* parent)
    : TMainForm(BesideExecutable(executablePath.toStdString()), dialogs, parent) {}

TMainForm::TMainForm(const TFilePlaces& places, TDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), FGame(places), FDialogs(dialogs) {
  setFont(SansSerifFont(11));
  CreateControls();
  CreateMenu();
  InstallBoardAccessible();
  ApplyTexts();
  // Opens at its smallest size; the player may make it larger.
  setMinimumSize(555, 554 + menuBar()->sizeHint().height());
  resize(minimumSize());
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

  gtPDFEngine1.FOpenFile = [this](const std::string& path) {
    const QString sheet = QString::fromStdString(path);
    // The answer may come after the window is gone.
    QPointer<TMainForm> window(this);
    FDialogs->OpenFile(sheet, [window, sheet] {
      if (window)
        window->FDialogs->Information(
            window, tr("Information"),
            tr("No PDF viewer was found to open the sheet.\r\nIt is saved as %1").arg(sheet));
    });
  };

  FormCreate();
}

TMainForm::~TMainForm() {
  // The dark look belongs to the window: the application's palette goes back with it.
  if (FDarkShown) ShowDarkWindow(this, false);
}

// ---------------------------------------------------------------------------------------------
// Controls

void TMainForm::CreateControls() {
  auto* central = new QWidget(this);
  central->setMinimumSize(555, 554);
  central->installEventFilter(this);  // a new size lays the board panel out again
  setCentralWidget(central);

  RzToolbar1 = new QWidget(central);
  RzToolbar1->setGeometry(0, 0, 555, 29);
  RzBalloonHints1 = new TBalloonHints(this);
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) RzBalloonHints1->install(*app);
  CreateToolBar();

  Panel1 = new QWidget(central);
  Panel1->setGeometry(0, 32, 554, 498);
  CreateBoardPanel();
  CreateNumberWheel();

  RzStatusBar1 = new QFrame(central);
  RzStatusBar1->setGeometry(0, 532, 555, 22);
  CreateStatusBar();

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
  TimeoutTimer = new QTimer(this);
  TimeoutTimer->setInterval(5000);
  connect(TimeoutTimer, &QTimer::timeout, this, &TMainForm::TimeoutTimerTimer);
  TimeoutTimer->start();
  SolveTimer = new QTimer(this);
  SolveTimer->setInterval(200);
  SolveTimer->setSingleShot(true);
  connect(SolveTimer, &QTimer::timeout, this, &TMainForm::SolveTimerTimer);

  // The window takes every key itself.
  for (QWidget* w : findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
}

QToolButton* TMainForm::MakeToolButton(int left, int normalPicture, int disabledPicture) {
  auto* button = new QToolButton(RzToolbar1);
  button->setGeometry(left, 2, 25, 25);
  button->setIcon(ToolIcon(normalPicture, disabledPicture));
  button->setIconSize(QSize(16, 16));
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QFrame* TMainForm::MakeSpacer(int left) {
  auto* spacer = new QFrame(RzToolbar1);
  spacer->setGeometry(left, 2, 8, 25);
  spacer->setFrameShape(QFrame::VLine);
  spacer->setFrameShadow(QFrame::Sunken);
  return spacer;
}

void TMainForm::CreateToolBar() {
  RzToolbar1->setCursor(Qt::PointingHandCursor);
  RzToolbar1->installEventFilter(this);
  auto* groove = new QFrame(RzToolbar1);  // the grooved border along the top
  groove->setGeometry(0, 0, 555, 2);
  groove->setFrameShape(QFrame::HLine);
  groove->setFrameShadow(QFrame::Sunken);

  RzSpacer1 = MakeSpacer(4);
  BtnNew = MakeToolButton(12, 22, 23);
  BtnOpen = MakeToolButton(37, 26, 27);
  BtnSave = MakeToolButton(62, 28, 29);
  BtnFind = MakeToolButton(87, 32, 33);
  RzSpacer2 = MakeSpacer(112);
  Btn = MakeToolButton(120, 8, 9);
  Btn1 = MakeToolButton(145, 10, 11);
  Btn2 = MakeToolButton(170, 12, 13);
  Btn3 = MakeToolButton(195, 14, 15);
  RzSpacer4 = MakeSpacer(220);
  BtnRefresh = MakeToolButton(228, 16, 17);
  RzSpacer5 = MakeSpacer(253);
  RzLEDDisplay1 = new TLedDisplay(RzToolbar1);
  RzLEDDisplay1->setGeometry(261, 0, 125, 28);
  RzLEDDisplay1->setText(QStringLiteral(" 00:00"));
  RzSpacer6 = MakeSpacer(386);
  BtnPost = MakeToolButton(394, 20, 21);
  BtnHelp = MakeToolButton(419, 6, 7);
  RzSpacer7 = MakeSpacer(444);
  BtnFinish = MakeToolButton(452, 30, 31);
  RzSpacer8 = MakeSpacer(477);
  BtnPrint = MakeToolButton(485, 24, 25);
  RzSpacer3 = MakeSpacer(510);
  BtnExit = MakeToolButton(518, 18, 19);
  RzSpacer9 = MakeSpacer(543);

  // One of the four stays down; the deal itself runs on mouse down with any button.
  DifficultyGroup = new QButtonGroup(this);
  DifficultyGroup->setExclusive(true);
  int level = 0;
  for (QToolButton* b : {Btn, Btn1, Btn2, Btn3}) {
    b->setCheckable(true);
    DifficultyGroup->addButton(b, ++level);
    b->installEventFilter(this);
  }
  // A left click leaves its button down (a deal by another mouse button, or by the menu, leaves it
  // where it was); the game keeps the button with the game it was pressed for, so it comes back with it.
  connect(DifficultyGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) FGame.SetLevelButton(id);
  });

  connect(BtnNew, &QToolButton::clicked, this, &TMainForm::BtnNewClick);
  connect(BtnOpen, &QToolButton::clicked, this, &TMainForm::BtnOpenClick);
  connect(BtnSave, &QToolButton::clicked, this, &TMainForm::BtnSaveClick);
  connect(BtnFind, &QToolButton::clicked, this, &TMainForm::BtnFindClick);
  connect(BtnRefresh, &QToolButton::clicked, this, &TMainForm::BtnRefreshClick);
  connect(BtnPost, &QToolButton::clicked, this, &TMainForm::BtnPostClick);
  connect(BtnHelp, &QToolButton::clicked, this, &TMainForm::BtnHelpClick);
  connect(BtnFinish, &QToolButton::clicked, this, &TMainForm::BtnFinishClick);
  connect(BtnPrint, &QToolButton::clicked, this, &TMainForm::BtnPrintClick);
  connect(BtnExit, &QToolButton::clicked, this, &TMainForm::BtnExitClick);
}

void TMainForm::CreateBoardPanel() {
  pb = new TPaintBox(Panel1);
  pb->setGeometry(79, 48, 399, 399);
  Scale(pb, pb->geometry());
  pb->setFont(ArialFont(24, true));
  connect(pb, &TPaintBox::paint, this, &TMainForm::pbPaint);
  connect(pb, &TPaintBox::mouseDown, this, &TMainForm::pbMouseDown);
  connect(pb, &TPaintBox::mouseMove, this, &TMainForm::pbMouseMove);

  HelpLbl = new QLabel(Panel1);
  HelpLbl->setGeometry(1, 10, 551, 23);
  HelpLbl->setAlignment(Qt::AlignCenter);
  HelpLbl->setFont(ArialNarrowFont(19));
  Scale(HelpLbl, HelpLbl->geometry(), HelpLbl->font(), true);

  BlinkLbl = new TBlinkLabel(Panel1);
  BlinkLbl->setGeometry(9, 437, 51, 57);
  BlinkLbl->setText(QString(QChar(0x25A1)));  // hollow square
  QPalette blinkPalette = BlinkLbl->palette();
  blinkPalette.setColor(QPalette::WindowText, kPurple);
  BlinkLbl->setPalette(blinkPalette);
  BlinkLbl->setBlinkColor(kPaleYellow);
  BlinkLbl->setBlinkIntervals(400, 400);
  BlinkLbl->setBlinking(true);
  connect(BlinkLbl, &TBlinkLabel::mouseDown, this, [this](Qt::MouseButton) { BlinkLblMouseDown(); });

  Label1 = new QLabel(Panel1);
  Label1->move(372, 20);
  Label1->setFont(ArialNarrowFont(21));
  Scale(Label1, QRect(), Label1->font(), true);
  Label1->setText(QStringLiteral("1"));
  Label1->adjustSize();
  Label1->setAttribute(Qt::WA_TransparentForMouseEvents);  // it trails the pointer; clicks go to the board
  Label1->hide();

  pb->installEventFilter(this);  // the pointer leaving the board ends the same-digit tint

  PausePnl = new TPausePanel(Panel1);
  PausePnl->setGeometry(pb->geometry());
  connect(PausePnl, &TPausePanel::mouseDown, this, &TMainForm::PausePnlMouseDown);
  PausePnl->hide();

  FinishLbl = new QLabel(Panel1);
  FinishLbl->setGeometry(1, 452, 551, 23);
  FinishLbl->setAlignment(Qt::AlignCenter);
  FinishLbl->setFont(ArialNarrowFont(17));
  Scale(FinishLbl, FinishLbl->geometry(), FinishLbl->font(), true);
  FinishLbl->hide();
}

void TMainForm::CreateNumberWheel() {
  RzPanel1 = new QWidget(Panel1);
  RzPanel1->setGeometry(173, 216, 109, 137);
  Scale(RzPanel1, RzPanel1->geometry());

  Shape1 = new TShape(RzPanel1);
  Shape1->setGeometry(0, 0, 100, 100);
  Scale(Shape1, Shape1->geometry());
  Shape1->setPen(QPen(kPurple, 2));
  Shape1->setBrush(QBrush(Qt::white, Qt::DiagCrossPattern));
  connect(Shape1, &TShape::mouseDown, this, [this](Qt::MouseButton) { Shape1MouseDown(Shape1); });

  struct TPlace {
    TTagLabel** Label;
    int Left, Top, Tag;
  };
  const TPlace places[] = {
      {&RzLabel10, 43, 3, 0}, {&RzLabel1, 64, 5, 1},  {&RzLabel2, 79, 23, 2}, {&RzLabel4, 79, 50, 3},
      {&RzLabel3, 64, 66, 4}, {&RzLabel5, 44, 73, 5}, {&RzLabel6, 23, 66, 6}, {&RzLabel7, 8, 50, 7},
      {&RzLabel8, 8, 23, 8},  {&RzLabel9, 23, 5, 9},
  };
  auto wire = [this](TTagLabel* label) {
    connect(label, &TTagLabel::mouseDown, this,
            [this](TTagLabel* sender, Qt::MouseButton) { Shape1MouseDown(sender); });
    connect(label, &TTagLabel::mouseEntered, this, &TMainForm::RzLabel9MouseEnter);
    connect(label, &TTagLabel::mouseLeft, this, &TMainForm::RzLabel9MouseLeave);
  };
  for (const TPlace& p : places) {
    auto* label = new TTagLabel(RzPanel1);
    label->Tag = p.Tag;
    if (p.Tag == 0) {
      label->setGeometry(p.Left, p.Top, 16, 27);
      QFont symbol = SymbolFont(18);
      symbol.setPixelSize(24);
      label->setFont(symbol);
      label->setText(QString(QChar(0x2620)));  // skull and crossbones: erase
    } else {
      label->setGeometry(p.Left, p.Top, 13, 29);
      label->setFont(ArialFont(24, true));
      label->setText(QString::number(p.Tag));
    }
    label->setFontColor(kNavy);
    Scale(label, label->geometry(), label->font(), true);
    wire(label);
    *p.Label = label;
  }

  Shape2 = new TShape(RzPanel1);
  Shape2->setGeometry(24, 27, 52, 46);
  Scale(Shape2, Shape2->geometry());
  Shape2->setPen(QPen(kPurple, 2));
  Shape2->setBrush(QBrush(kPaleYellow));
  connect(Shape2, &TShape::mouseDown, this, [this](Qt::MouseButton) { Shape2MouseDown(); });

  RzLabel11 = new TTagLabel(RzPanel1);
  RzLabel11->setGeometry(43, 35, 13, 29);
  RzLabel11->setFont(ArialFont(24, true));
  RzLabel11->setFontColor(Qt::black);
  RzLabel11->setText(QStringLiteral("1"));
  RzLabel11->Tag = 0;
  Scale(RzLabel11, RzLabel11->geometry(), RzLabel11->font(), true);
  wire(RzLabel11);

  RzPanel1->hide();
  // Under the wheel and over the board; it follows the wheel's showing and moving.
  DigitsLeftRing = new TDigitsLeftRing(Panel1);
  DigitsLeftRing->hide();
  RzPanel1->installEventFilter(this);
}

void TMainForm::CreateStatusBar() {
  RzStatusBar1->setObjectName(QStringLiteral("RzStatusBar1"));
  RzStatusBar1->setStyleSheet(
      QStringLiteral("#RzStatusBar1 { border: 1px solid #a0a0a0; border-radius: 3px; }"));

  RzStatusPane2 = new QLabel(RzStatusBar1);
  RzStatusPane2->setGeometry(2, 2, 125, 18);
  RzStatusPane1 = new QLabel(RzStatusBar1);
  RzStatusPane1->setGeometry(127, 2, 180, 18);
  RzStatusPane1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* pane : {RzStatusPane2, RzStatusPane1}) {
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setIndent(3);
  }
  RzStatusPane2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  RzProgressBar1 = new TStatusProgressBar(RzStatusBar1);
  RzProgressBar1->setGeometry(307, 2, 246, 18);
  RzProgressBar1->setPercent(0);
}

// ---------------------------------------------------------------------------------------------
// Creation and destruction

void TMainForm::FormCreate() {
  FPendingDigit = -1;
  ShowOpeningHelp();
  BlinkLbl->setFont(SymbolFont(42));
  Scale(BlinkLbl, BlinkLbl->geometry(), BlinkLbl->font(), true);
  BlinkLbl->hide();
  RzBalloonHints1->setDisplayTime(10000);
  FPaintRect = QRect(0, 0, pb->width(), pb->height());
  FBoardBitmap = QImage(pb->width(), pb->height(), QImage::Format_RGB32);
  FBoardBitmap.fill(Qt::white);
  FDrawnView.Board.At(1, 1).Value = -1;  // matches no view: the first paint event renders
  FGame.LoadSettings();
  const TPlayerOptions& sized = FGame.PlayerOptions();
  if (sized.WindowWidth > 0 && sized.WindowHeight > 0) {
    // A stored size is a wish: the window opens no larger than the screen has room for.
    FitOnScreen(QSize(std::max(sized.WindowWidth, 555),
                      std::max(sized.WindowHeight, 554) + menuBar()->sizeHint().height()),
                true);
    if (QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  SyncFeatures();
  // The stored level's button starts down.
  ShowLevelButton(FGame.LevelButton());
  // With the option on, the game kept at the last close comes back as it was left.
  ShowResult(FGame.ContinueLastGame());
  // The pointer goes to BtnNew once the window has its place on the screen (showEvent).
  // Whatever the creation posted is handled once before the window goes on.
  QCoreApplication::processEvents();
}

void TMainForm::ShowOpeningHelp() {
  ShowHelp([] { return tr("Click on the coloured buttons to choose a difficulty level"); });
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FPointerPlaced) return;
  FPointerPlaced = true;
  // A window manager frames the window some time after it is shown, and only then is the frame
  // known: look again a few times, so a stored size or the zoom stops short of the frame too.
  for (const int ms : {0, 250, 1000})
    QTimer::singleShot(ms, this, [this] {
      if (!isMaximized() && !isFullScreen()) FitOnScreen(size(), true);
    });
  // Once the platform has placed the window, so the button's screen position is final.
  QTimer::singleShot(0, this, [this] {
    FDialogs->MovePointer(BtnNew->mapToGlobal(QPoint(BtnNew->width() / 2, BtnNew->height() / 2)));
  });
}

void TMainForm::FormDestroy() {
  if (FDestroyed) return;
  FDestroyed = true;
  ShowResult(FGame.SaveSettings());
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (FDestroyed) {
    event->accept();
    return;
  }
  // The solve ends where it stands, and the close goes on from the game it leaves.
  ShowResult(FGame.EndSolve());
  bool canClose = true;
  FormCloseQuery(canClose);
  if (!canClose) {
    event->ignore();
    return;
  }
  FormDestroy();
  event->accept();
}

void TMainForm::FormCloseQuery(bool& canClose) {
  canClose = true;
  // With the option on, the game in progress is kept for the next start and nothing is asked;
  // only when it cannot be kept does the question come, so no game is lost.
  if (FGame.KeepForNextStart()) return;
  if (FGame.CloseQuery() != TCloseDecision::Ask) return;
  const TGameResult result =
      FGame.AnswerClose(FDialogs->AskYesNoCancel(this, ShownText(TText::Of(kCloseQuestion))));
  ShowResult(result);
  canClose = !result.KeepOpen;
}

// ---------------------------------------------------------------------------------------------
// Painting

bool TMainForm::IsInBox(int colIndex, int rowIndex, int box) {
  return (box - 1) % 3 == colIndex / 3 && (box - 1) / 3 == rowIndex / 3;
}

TBoardView TMainForm::BoardView(const TBoard& board, bool sheet) const {
  TBoardView view;
  view.Board = board;
  view.Notes = FGame.Notes();
  // While the keyboard cursor shows, the tints follow it rather than the pointer.
  const TCursor& cursor = FGame.Cursor();
  view.CursorShown = cursor.Visible();
  view.CursorCol = view.CursorShown ? cursor.Col() : 0;
  view.CursorRow = view.CursorShown ? cursor.Row() : 0;
  view.TintCol = view.CursorShown ? view.CursorCol : FHoverCol;
  view.TintRow = view.CursorShown ? view.CursorRow : FHoverRow;
  view.TintBox = view.CursorShown ? BoxOf(view.CursorCol, view.CursorRow) : FHoverBox;
  view.TintRowAndColumn = FGame.HiliteRowAndColumn();
  view.TintBoxOn = FGame.HiliteCell();
  // The blink marker, while it shows, stands on the marked square instead of the red.
  if (BlinkLbl->isHidden() && FGame.HasMark()) {
    view.MarkCol = FGame.MarkCol();
    view.MarkRow = FGame.MarkRow();
  }
  view.ShowConflicts = FGame.HiliteErrors();
  view.Marks = FGame.EntryMarks();  // empty but while a puzzle is entered
  view.UserFont = FGame.UserFont();
  view.SameDigit = FGame.PlayerOptions().SameDigit ? FocusDigit() : 0;
  view.Explain = FGame.ExplainMarks();
  view.Step = FGame.ExplainDrawing();
  view.Sheet = sheet;
  view.Dark = FGame.PlayerOptions().Dark && !sheet;  // the sheet stays black on white
  // The sheet's picture has the opening size whatever the window's.
  if (!sheet) {
    view.Square = FSquare;
    view.DevicePixelRatio = pb->devicePixelRatioF();
  }
  return view;
}

int32_t TMainForm::FocusDigit() const {
  const TCursor& cursor = FGame.Cursor();
  if (cursor.Visible()) return FGame.Play().At(cursor.Col(), cursor.Row()).Value;
  if (FPointerOnBoard && FHoverCol >= 1 && FHoverCol <= 9 && FHoverRow >= 1 && FHoverRow <= 9)
    return FGame.Play().At(FHoverCol, FHoverRow).Value;
  return 0;
}

void TMainForm::DrawBoard(TBoard board) {
  FDrawnView = BoardView(board, false);
  FBoardBitmap = PaintBoard(FDrawnView);
  pb->SetView(FDrawnView);
  if (!BlinkLbl->isHidden() && FGame.HasMark())
    BlinkLbl->move(pb->x() + (FGame.MarkCol() - 1) * FSquare - Zoomed(2),
                   pb->y() + (FGame.MarkRow() - 1) * FSquare - Zoomed(7));
  pb->update();
}

void TMainForm::pbPaint(QPainter& painter) {
  // The game changed without a DrawBoard (a load, a deal before the window showed): render now.
  if (BoardView(FGame.Play(), false) != FDrawnView) DrawBoard(FGame.Play());
  const QSizeF shown = FBoardBitmap.deviceIndependentSize();
  if (shown.width() < pb->width() || shown.height() < pb->height())
    painter.fillRect(pb->rect(), QColor(BoardPalette(FDrawnView.Dark).Ground));
  painter.drawImage(QPointF(0, 0), FBoardBitmap);
}

int32_t TMainForm::SquareAt(int pixel) const {
  return std::clamp(pixel / FSquare + 1, 1, 9);
}

// ---------------------------------------------------------------------------------------------
// Entry and progress

void TMainForm::pbMouseDown(Qt::MouseButton button, int x, int y) {
  FBoardHintGone = true;
  pb->setToolTip(QString());
  BlinkLbl->hide();
  FGame.ClearMark();
  FGame.HideCursor();
  FClickCol = SquareAt(x);
  FClickRow = SquareAt(y);
  // A right click on an empty square notes: the held digit at once, or through the wheel.
  // Givens being entered take no notes.
  const bool notes = button == Qt::RightButton && FGame.Play().At(FClickCol, FClickRow).Value == 0 &&
                     FGame.CommandState().Notes;
  if (!FGame.CanEnter(FClickCol, FClickRow) || (button != Qt::LeftButton && !notes)) {
    DrawBoard(FGame.Play());
    return;
  }
  if (FPendingDigit == -1) {
    ShowWheel(x, y, notes);
    DrawBoard(FGame.Play());
  } else if (notes) {
    ShowResult(FPendingDigit == 0 ? FGame.ClearNotes(FClickCol, FClickRow)
                                  : FGame.ToggleNote(FClickCol, FClickRow, FPendingDigit));
  } else {
    ShowResult(FGame.Enter(FClickCol, FClickRow, FPendingDigit));
  }
}

void TMainForm::ShowWheel(int x, int y, bool notes) {
  RzPanel1->move(pb->x() + x - Zoomed(50), pb->y() + y - Zoomed(50));
  RzPanel1->setVisible(RzPanel1->isHidden());
  // In notes mode the wheel is grey and plain, a digit toggles its note and a noted digit looks
  // pressed; the centre shows no digit.
  FWheelNotes = notes;
  ColourWheel();
  const TNoteMask noted = notes ? FGame.Notes().Mask(FClickCol, FClickRow) : 0;
  for (TTagLabel* label :
       {RzLabel1, RzLabel2, RzLabel3, RzLabel4, RzLabel5, RzLabel6, RzLabel7, RzLabel8, RzLabel9, RzLabel10})
    label->setPressed(label->Tag != 0 && (noted & NoteBit(label->Tag)) != 0);
  const int32_t value = FGame.Play().At(FClickCol, FClickRow).Value;
  RzLabel11->setText(value != 0 ? QString::number(value) : QString());
  SyncDigitsLeft();
}

void TMainForm::ColourWheel() {
  const TWheelPalette& colours = WheelPalette(FDarkShown, FWheelNotes);
  // Only the light number wheel is a hatch over the window; a dark one needs a ground of its own.
  const bool hatched = !FDarkShown && !FWheelNotes;
  Shape1->setPen(QPen(QColor(colours.Ring), Zoomed(FWheelNotes ? 3 : 2)));
  Shape1->setBrush(QBrush(QColor(colours.Face), hatched ? Qt::DiagCrossPattern : Qt::SolidPattern));
  Shape2->setPen(QPen(QColor(colours.Ring), Zoomed(2)));
  Shape2->setBrush(QBrush(QColor(colours.Centre)));
  for (TTagLabel* label : {RzLabel1, RzLabel2, RzLabel3, RzLabel4, RzLabel5, RzLabel6, RzLabel7, RzLabel8,
                           RzLabel9, RzLabel10}) {
    label->setFontColor(WheelInk(label));
    label->setKeyColors(QColor(colours.KeyFace), QColor(colours.KeyShadow), QColor(colours.KeyLight));
  }
  RzLabel11->setFontColor(QColor(colours.CentreInk));
}

void TMainForm::ApplyDark(bool dark) {
  FDarkShown = dark;
  const TWheelPalette& colours = WheelPalette(dark, false);
  QPalette marker = BlinkLbl->palette();
  marker.setColor(QPalette::WindowText, QColor(colours.Marker));
  BlinkLbl->setPalette(marker);
  BlinkLbl->setBlinkColor(QColor(colours.MarkerBlink));
  // The held digit trails the pointer over any square: on the dark board it brings its own ground.
  QPalette held;
  if (dark) {
    held = Label1->palette();
    held.setColor(QPalette::Window, QColor(BoardPalette(true).Ground));
    held.setColor(QPalette::WindowText, QColor(BoardPalette(true).Digit));
  }
  Label1->setPalette(held);
  Label1->setAutoFillBackground(dark);
  ColourWheel();
  PausePnl->setDark(dark);
  ShowDarkWindow(this, dark);
}

void TMainForm::Shape1MouseDown(QObject* sender) {
  HelpLbl->hide();
  RzPanel1->hide();
  FGame.ClearMark();
  auto* label = qobject_cast<TTagLabel*>(sender);
  if (!label || label->parent() != RzPanel1 || !FGame.CanEnter(FClickCol, FClickRow)) {
    DrawBoard(FGame.Play());
    return;
  }
  if (FWheelNotes)
    ShowResult(label->Tag == 0 ? FGame.ClearNotes(FClickCol, FClickRow)
                               : FGame.ToggleNote(FClickCol, FClickRow, label->Tag));
  else
    ShowResult(FGame.Enter(FClickCol, FClickRow, label->Tag));
}

void TMainForm::Shape2MouseDown() {
  HelpLbl->hide();
  RzPanel1->hide();
  if (FWheelNotes) ShowResult(FGame.ClearNotes(FClickCol, FClickRow));  // the centre clears the notes
}

void TMainForm::RzLabel9MouseEnter(TTagLabel* sender) {
  sender->setFontColor(QColor(WheelPalette(FDarkShown, FWheelNotes).HoverInk));
}

void TMainForm::RzLabel9MouseLeave(TTagLabel* sender) {
  sender->setFontColor(WheelInk(sender));
}

// With the digits left shown, a digit already placed nine times is greyed on the number wheel.
QColor TMainForm::WheelInk(const TTagLabel* label) const {
  const bool spent = FGame.PlayerOptions().DigitsLeft && !FWheelNotes && label->Tag >= 1 && label->Tag <= 9 &&
                     FGame.DigitsLeft()[label->Tag] == 0;
  return spent ? QColor(kSpentInk[FDarkShown]) : QColor(WheelPalette(FDarkShown, FWheelNotes).Ink);
}

void TMainForm::SyncDigitsLeft() {
  if (!FGame.PlayerOptions().DigitsLeft || FWheelNotes || RzPanel1->isHidden()) {
    DigitsLeftRing->hide();
    return;
  }
  const TWheelPalette& colours = WheelPalette(FDarkShown, false);
  const QPoint centre = RzPanel1->pos() + Shape1->geometry().center();
  std::array<QPointF, 10> directions{};
  for (TTagLabel* label : {RzLabel1, RzLabel2, RzLabel3, RzLabel4, RzLabel5, RzLabel6, RzLabel7, RzLabel8, RzLabel9}) {
    const QPointF away = QPointF(label->geometry().center() - Shape1->geometry().center());
    const double length = std::hypot(away.x(), away.y());
    directions[label->Tag] = length > 0 ? away / length : QPointF();
  }
  DigitsLeftRing->SetCounts(FGame.DigitsLeft(), directions);
  DigitsLeftRing->SetColours(QColor(FDarkShown ? colours.Face : qRgb(255, 255, 255)), QColor(colours.Ring),
                             QColor(colours.Ink), QColor(kSpentInk[FDarkShown]));
  DigitsLeftRing->Place(centre, Zoomed(60), Zoomed(15));
  DigitsLeftRing->show();
  DigitsLeftRing->stackUnder(RzPanel1);
}

void TMainForm::DigitsLeft1Click() {
  ShowResult(FGame.ToggleOption(TOption::DigitsLeft));
  ColourWheel();
  SyncDigitsLeft();
}

void TMainForm::ContinueAtStart1Click() {
  ShowResult(FGame.ToggleOption(TOption::ContinueAtStart));
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  KeyDown(FindBoardKey(*event), event->modifiers());
}

void TMainForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  KeyDown(FindBoardKey(key, 0), modifiers);
}

void TMainForm::KeyDown(const TKeyBinding* binding, Qt::KeyboardModifiers modifiers) {
  // Any key going down ends the held digit unless it holds one itself; the label goes with a key going up.
  FPendingDigit = HeldDigit(binding, modifiers);
  if (FPendingDigit >= 0) {
    Label1->setText(FPendingDigit == 0 ? QStringLiteral("X") : QString::number(FPendingDigit));
    Label1->adjustSize();
    Label1->show();
  }
  if (!binding) return;
  switch (binding->Role) {
    case TKeyRole::HideCursor:
      EscapeKey();
      return;
    case TKeyRole::StartEntry:
      if (FGame.CommandState().Entering) EnterPuzzle1Click();
      return;
    case TKeyRole::Digit:
    case TKeyRole::Erase:
      DigitKeyAtCursor(binding->Value, modifiers);
      return;
    default:
      CursorKey(binding->Role);
      return;
  }
}

void TMainForm::CursorKey(TKeyRole role) {
  static const std::pair<TKeyRole, TCursorKey> moves[] = {
      {TKeyRole::MoveLeft, TCursorKey::Left},     {TKeyRole::MoveRight, TCursorKey::Right},
      {TKeyRole::MoveUp, TCursorKey::Up},         {TKeyRole::MoveDown, TCursorKey::Down},
      {TKeyRole::MoveHome, TCursorKey::Home},     {TKeyRole::MoveEnd, TCursorKey::End},
      {TKeyRole::MovePageUp, TCursorKey::PageUp}, {TKeyRole::MovePageDown, TCursorKey::PageDown},
  };
  for (const auto& [key, move] : moves)
    if (role == key) {
      if (FGame.MoveCursor(move, FPointerOnBoard ? FHoverCol : 0, FPointerOnBoard ? FHoverRow : 0))
        DrawBoard(FGame.Play());
      return;
    }
}

void TMainForm::EscapeKey() {
  // In entry mode, once nothing is left to close, Escape leaves it.
  const bool closes = RzPanel1->isVisible() || FGame.Cursor().Visible();
  RzPanel1->hide();  // the wheel closes without a change
  if (FGame.HideCursor()) DrawBoard(FGame.Play());
  if (!closes && FGame.CommandState().Entering) ShowResult(FGame.LeaveEntry());
}

void TMainForm::DigitKeyAtCursor(int32_t digit, Qt::KeyboardModifiers modifiers) {
  if (!FGame.Cursor().Visible()) return;
  // An entry as by a click: the mark and its marker go.
  BlinkLbl->hide();
  FGame.ClearMark();
  const TGameResult result = !(modifiers & Qt::ControlModifier) ? FGame.EnterAtCursor(digit)
                             : digit == 0 ? FGame.ClearNotes(FGame.Cursor().Col(), FGame.Cursor().Row())
                                          : FGame.ToggleNoteAtCursor(digit);
  ShowResult(result);
  if (!result.BoardChanged) DrawBoard(FGame.Play());  // the mark is gone all the same
}

void TMainForm::keyReleaseEvent(QKeyEvent* event) {
  // The X server repeats a held key as release/press pairs; only the real release ends the hold.
  if (event->isAutoRepeat()) return;
  FormKeyUp(event->key());
}

void TMainForm::FormKeyUp(int) {
  Label1->hide();
  FPendingDigit = -1;
}

void TMainForm::pbMouseMove(int x, int y) {
  Label1->move(pb->x() + x + Zoomed(15), pb->y() + y + Zoomed(15));
  const int32_t lastCol = FHoverCol, lastRow = FHoverRow;
  const bool wasOnBoard = FPointerOnBoard;
  FPointerOnBoard = true;
  FHoverCol = SquareAt(x);
  FHoverRow = SquareAt(y);
  // The same-digit tint follows the pointer from square to square (the cursor, when shown, leads).
  const bool sameDigitMoved = FGame.PlayerOptions().SameDigit && !FGame.Cursor().Visible() &&
                              (FHoverCol != lastCol || FHoverRow != lastRow || !wasOnBoard);
  bool repaint = FGame.HiliteRowAndColumn() || sameDigitMoved;
  if (FGame.HiliteCell()) {
    FHoverBox = BoxOf(FHoverCol, FHoverRow);
    repaint = repaint || FHoverBox != FLastHoverBox;
    FLastHoverBox = FHoverBox;
  }
  if (repaint) DrawBoard(FGame.Play());
}

void TMainForm::BlinkLblMouseDown() {
  BlinkLbl->hide();
  FGame.ClearMark();
  DrawBoard(FGame.Play());
}

void TMainForm::RzToolbar1MouseLeave() {
  RzBalloonHints1->setDisplayTime(3000);
}

int TMainForm::HintDisplayTime() const {
  return RzBalloonHints1->displayTime();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) LayoutPanel();
  if (watched == RzPanel1 &&
      (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent ||
       event->type() == QEvent::Move))
    SyncDigitsLeft();
  // A menu bar that holds the keys after Alt or a menu gives the key that hides the cursor back: it
  // leaves the bar and goes to the board's one key handler.
  if (watched == menuBar() && event->type() == QEvent::KeyPress && !QApplication::activePopupWidget()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const TKeyBinding* binding = FindBoardKey(*key);
    if (binding && binding->Role == TKeyRole::HideCursor) {
      LeaveMenuBar();
      KeyDown(binding, key->modifiers());
      return true;
    }
  }
  // A quick second press arrives as a double click: it is a mouse down all the same.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    // The deal runs on mouse down with any button; the group's down state moves with Qt's own click.
    if (watched == Btn) BtnMouseDown();
    if (watched == Btn1) Btn1MouseDown();
    if (watched == Btn2) Btn2MouseDown();
    if (watched == Btn3) Btn3MouseDown();
  } else if (event->type() == QEvent::Leave && watched == RzToolbar1) {
    RzToolbar1MouseLeave();
  } else if (event->type() == QEvent::Leave && watched == pb) {
    FPointerOnBoard = false;
    if (FGame.PlayerOptions().SameDigit && !FGame.Cursor().Visible()) DrawBoard(FGame.Play());
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Commands

void TMainForm::ShowHelp(std::function<QString()> text) {
  FHelpText = std::move(text);
  ShowHelpText(FHelpText());
}

void TMainForm::ShowHelpText(const QString& text) {
  const bool again = HelpLbl->text() == text;
  HelpLbl->setText(text);
  if (again) AnnounceLabel(HelpLbl);  // the label itself tells only of a new text
  HelpLbl->show();
}

void TMainForm::SetClockText(const QString& text) {
  RzLEDDisplay1->setText(text);
}

void TMainForm::ShowResult(const TGameResult& result) {
  if (result.HideHelp) HelpLbl->hide();
  if (result.HintShown) {
    BlinkLbl->show();  // the repaint below moves it over the marked square
    // A running hint timer keeps its old schedule.
    if (!TimeoutTimer->isActive()) TimeoutTimer->start();
  }
  if (result.BoardChanged) DrawBoard(FGame.Play());
  if (result.Progress) {
    FProgressShown = *result.Progress;
    ShowProgressTexts();
  }
  if (result.Opening) {  // the empty start, as the window opened
    FProgressShown.reset();
    RzProgressBar1->setPercent(0);
    ShowProgressTexts();
    ShowOpeningHelp();
  }
  if (result.Help) ShowHelp([help = *result.Help] { return ShownText(help); });
  if (result.ClockText) SetClockText(QString::fromStdString(*result.ClockText));
  if (result.Clock == TClockCommand::Start && !Timer1->isActive()) Timer1->start();
  if (result.Clock == TClockCommand::Stop) Timer1->stop();
  if (!result.Error.Empty())
    FDialogs->Error(this, QString::fromUtf8(kApplicationTitle), WithFullStop(ShownText(result.Error)));
  if (!result.Information.Empty())
    FDialogs->Information(this, tr("Information"), ShownText(result.Information));
  if (result.Finish) {
    FFinishShown = *result.Finish;
    FFinishTimed = FGame.ShowTimer();
    ShowFinishText();
  }
  if (result.LevelButton) ShowLevelButton(*result.LevelButton);
  if (result.Clipboard) QGuiApplication::clipboard()->setText(QString::fromStdString(*result.Clipboard));
  SyncFeatures();
  if (result.LookChanged) DrawBoard(FGame.Play());
}

void TMainForm::ShowLevelButton(int32_t level) {
  if (QAbstractButton* button = DifficultyGroup->button(level)) {
    button->setChecked(true);
    return;
  }
  // None down: the exclusive group lets no button go up by itself.
  DifficultyGroup->setExclusive(false);
  for (QAbstractButton* button : DifficultyGroup->buttons()) button->setChecked(false);
  DifficultyGroup->setExclusive(true);
}

void TMainForm::SyncFeatures() {
  const TCommandState state = FGame.CommandState();
  Undo1->setEnabled(state.Undo);
  Redo1->setEnabled(state.Redo);
  Pause1->setEnabled(state.Pause);
  Pause1->setChecked(state.Paused);
  for (QToolButton* button : {BtnPost, BtnHelp}) button->setEnabled(state.CheckAndHint);
  for (QAction* action : {Check1, Hint1}) action->setEnabled(state.CheckAndHint);
  FillCandidates1->setEnabled(state.Candidates);
  Explain1->setEnabled(state.Explain);
  // The game ends a solve whenever another command needs the board.
  if (!state.SolvePlays) SolveTimer->stop();
  BtnFinish->setEnabled(state.Solve);
  Finish1->setEnabled(state.Solve);
  HiliteRowandColumn1->setChecked(state.HiliteRowAndColumn);
  HiliteCell1->setChecked(state.HiliteCell);
  TimedGame1->setChecked(state.ShowTimer);
  HiliteErrors1->setChecked(state.HiliteErrors);
  SameDigit1->setChecked(state.SameDigit);
  Dark1->setChecked(state.Dark);
  DigitsLeft1->setChecked(state.DigitsLeft);
  ContinueAtStart1->setChecked(state.ContinueAtStart);
  if (state.Dark != FDarkShown) ApplyDark(state.Dark);
  LanguageMixed1->setChecked(state.Language.empty());
  LanguageChinese1->setChecked(state.Language == "zh");
  LanguageEnglish1->setChecked(state.Language == "en");
  if (state.Language != FLanguageShown) ApplyLanguage(state.Language);
  EnterPuzzle1->setText(EnterPuzzleCaption(state.Entering));
  if (state.Paused && PausePnl->isHidden()) {
    RzPanel1->hide();
    Label1->hide();
    PausePnl->raise();
    PausePnl->show();
  } else if (!state.Paused && !PausePnl->isHidden()) {
    PausePnl->hide();
  }
  pb->SetCovered(state.Paused);
  FinishLbl->setVisible(FGame.LastFinish().has_value() && !FinishLbl->text().isEmpty());
}

void TMainForm::BtnMouseDown() {
  ShowResult(FGame.DealLevel(1));
}
void TMainForm::Btn1MouseDown() {
  ShowResult(FGame.DealLevel(2));
}
void TMainForm::Btn2MouseDown() {
  ShowResult(FGame.DealLevel(3));
}
void TMainForm::Btn3MouseDown() {
  ShowResult(FGame.DealLevel(4));
}

void TMainForm::BtnNewClick() {
  ShowResult(FGame.NewGame());
}

void TMainForm::BtnFindClick() {
  QString text;
  if (!FDialogs->InputBox(this, tr("Enter Puzzle Number"), tr("Enter a value between 1 and 2147483647"),
                          QStringLiteral("1"), text))
    return;
  ShowResult(FGame.GoToPuzzle(text.toStdString()));
}

void TMainForm::Gotopuzzle1Click() {
  BtnFindClick();
}

void TMainForm::BtnRefreshClick() {
  ShowResult(FGame.Restart());
}

void TMainForm::BtnPostClick() {
  ShowResult(FGame.Check());
}

void TMainForm::BtnHelpClick() {
  ShowResult(FGame.Hint());
}

void TMainForm::TimeoutTimerTimer() {
  // The mark stays: without its marker the hinted square shows red.
  TimeoutTimer->stop();
  BlinkLbl->hide();
  DrawBoard(FGame.Play());
}

void TMainForm::BtnFinishClick() {
  if (FGame.CommandState().SolvePlays) return;  // a solve under way keeps its pace
  const TGameResult result = FGame.BeginSolve();
  if (!FGame.CommandState().SolvePlays) return;
  RzPanel1->hide();
  ShowResult(result);
  SolveTimerTimer();
}

void TMainForm::SolveTimerTimer() {
  // Each square shows for 200 ms before the next; the one after the last ends the game.
  ShowResult(FGame.SolveTick());
  if (FGame.CommandState().SolvePlays) SolveTimer->start();
}

void TMainForm::MenuKey1Click() {
  menuBar()->setActiveAction(File1->menuAction());
}

void TMainForm::LeaveMenuBar() {
  // Walking from one menu to the next hides one and shows another: only a bar left with no
  // menu open still holds the keys. Losing the focus ends its keyboard mode and lets go of its
  // title. (Clearing the title by hand as well would leave the bar thinking a menu is open: the
  // pointer passing over a title would open it and the click there close it again.)
  QMenuBar* bar = menuBar();
  if (QApplication::activePopupWidget() || !bar->hasFocus()) return;
  bar->clearFocus();
}

void TMainForm::Timer1Timer() {
  ShowResult(FGame.Tick());
}

void TMainForm::TimedGame1Click() {
  ShowResult(FGame.ToggleShowTimer());
}

void TMainForm::HiliteRowandColumn1Click() {
  ShowResult(FGame.ToggleOption(TOption::HiliteRowAndColumn));
}

void TMainForm::HiliteCell1Click() {
  ShowResult(FGame.ToggleOption(TOption::HiliteCell));
}

void TMainForm::About1Click() {
  TAboutForm box(this);
  FDialogs->ExecModal(&box);
}

void TMainForm::HowToPlay1Click() {
  THowToPlayForm page(this, [this](TKeyRole role) {
    QAction* item = ActionFor(role);
    return item ? item->text() : QString();
  });
  FDialogs->ExecModal(&page);
}

void TMainForm::BtnExitClick() {
  close();
}
void TMainForm::Exit1Click() {
  close();
}

// ---------------------------------------------------------------------------------------------
// Saved game

bool TMainForm::SaveGame() {
  const TGameResult result = FGame.SaveGame();
  ShowResult(result);
  return result.Error.Empty();
}

void TMainForm::LoadGame(bool reportMissing) {
  TGameResult result = FGame.LoadGame();
  if (!reportMissing) result.Information = {};
  ShowResult(result);
}

void TMainForm::BtnSaveClick() {
  SaveGame();
}
void TMainForm::Save1Click() {
  SaveGame();
}
void TMainForm::BtnOpenClick() {
  LoadGame(true);
}
void TMainForm::Load1Click() {
  LoadGame(true);
}

// ---------------------------------------------------------------------------------------------
// Puzzle sheet

void TMainForm::BtnPrintClick() {
  ShowResult(FGame.StopClockForSheet());
  const TRgbImage picture = ToRgbImage(PaintBoard(BoardView(FGame.Play(), true)));
  gtPDFEngine1.FileName = SheetPath(IsWritableFolder("."), FGame.Places().SheetFolder);
  std::string error;
  const bool ok = WritePuzzleSheet(gtPDFEngine1, SheetTitle(FGame.PuzzleNumber(), FGame.EnteredPuzzle()),
                                   kSheetFooter, picture, error);
  ShowResult(FGame.ResumeClockAfterSheet());
  if (!ok)
    FDialogs->Error(this, QString::fromUtf8(kApplicationTitle), WithFullStop(QString::fromStdString(error)));
}

void TMainForm::Print1Click() {
  BtnPrintClick();
}

// The book goes where the sheet goes and is opened the same way; the game itself draws nothing for it.
void TMainForm::PrintBook1Click() {
  TPuzzleBookForm box(this, BookDialogDefaults(FGame.PeekNextPuzzleNumber(), FGame.Difficulty()));
  FDialogs->ExecModal(&box);
  if (box.result() != QDialog::Accepted) return;
  TBookOptions options = box.Options();
  options.FileName = BookPathFor(SheetPath(IsWritableFolder("."), FGame.Places().SheetFolder));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A rated book can take a while (120 puzzles of forcing chains take about two seconds): a bar counts
  // the puzzles once it has taken a second.
  std::unique_ptr<QProgressDialog> progress;
  if (options.Deal != TBookDeal::Level) {
    progress = std::make_unique<QProgressDialog>(tr("正在出题……"), QString(), 0, options.Count, this);
    progress->setWindowTitle(tr("打印谜题集"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(1000);
    options.Progress = [&progress](int32_t dealt, int32_t) {
      progress->setValue(dealt);
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
  }
  const TBookResult book = WritePuzzleBook(options);
  progress.reset();
  QApplication::restoreOverrideCursor();
  if (!book.Ok) {
    FDialogs->Error(this, QString::fromUtf8(kApplicationTitle),
                    WithFullStop(QString::fromStdString(book.Message)));
    return;
  }
  const QString path = QString::fromStdString(book.Path);
  QPointer<TMainForm> window(this);  // the answer may come after the window is gone
  FDialogs->OpenFile(path, [window, path] {
    if (window)
      window->FDialogs->Information(
          window, tr("Information"),
          tr("No PDF viewer was found to open the puzzle book.\r\nIt is saved as %1").arg(path));
  });
}

// ---------------------------------------------------------------------------------------------
// Undo, pause, best times and the newer options

void TMainForm::Undo1Click() {
  BlinkLbl->hide();
  ShowResult(FGame.Undo());
}

void TMainForm::Redo1Click() {
  BlinkLbl->hide();
  ShowResult(FGame.Redo());
}

void TMainForm::Pause1Click() {
  ShowResult(FGame.TogglePause());
}

void TMainForm::PausePnlMouseDown() {
  ShowResult(FGame.Resume());
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A minimised window holds the game, as the player would with P.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) ShowResult(FGame.Pause());
}

void TMainForm::BestTimes1Click() {
  TBestTimesForm box(this, FGame.BestTimes(), FGame.BestTimesTable());
  FDialogs->ExecModal(&box);
}

// The first look begins the counting, so a player who never looks keeps today's files.
void TMainForm::Statistics1Click() {
  TStatistics statistics;
  const TGameResult opened = FGame.OpenStatistics(statistics);
  if (!opened.Error.Empty()) ShowResult(opened);
  TStatisticsForm box(this, statistics);
  FDialogs->ExecModal(&box);
}

void TMainForm::HiliteErrors1Click() {
  ShowResult(FGame.ToggleOption(TOption::HiliteErrors));
}

void TMainForm::SameDigit1Click() {
  ShowResult(FGame.ToggleOption(TOption::SameDigit));
}

void TMainForm::ChooseLanguage(const std::string& code) {
  FGame.SetLanguage(code);
  SyncFeatures();
}

void TMainForm::Dark1Click() {
  ShowResult(FGame.ToggleOption(TOption::Dark));
}

// ---------------------------------------------------------------------------------------------
// Puzzles from elsewhere

void TMainForm::CopyPuzzle1Click() {
  ShowResult(FGame.CopyPuzzle());
}

void TMainForm::PastePuzzle1Click() {
  // Only a prefix is converted: a longer text is no puzzle, whatever it holds.
  const QString text = QGuiApplication::clipboard()->text();
  RzPanel1->hide();
  BlinkLbl->hide();
  ShowResult(FGame.PastePuzzle(QStringView(text).left(TGame::kPasteLimit + 1).toUtf8().toStdString()));
}

void TMainForm::EnterPuzzle1Click() {
  RzPanel1->hide();
  BlinkLbl->hide();
  ShowResult(FGame.CommandState().Entering ? FGame.StartEntry() : FGame.BeginEntry());
}

// ---------------------------------------------------------------------------------------------
// Candidates, today's puzzle and the explained step

void TMainForm::FillCandidates1Click() {
  ShowResult(FGame.NoteCandidates());
}

void TMainForm::DailyPuzzle1Click() {
  ShowResult(FGame.DealToday());
}

// A deal turns a puzzle of the rated table and rates it: tens of milliseconds at worst (forcing
// chains), so it runs right here, with no wait cursor.
void TMainForm::DealRatedClick(TRating family) {
  ShowResult(FGame.DealNextRated(family));
}

void TMainForm::DealPracticeClick(TTechnique technique) {
  ShowResult(FGame.DealNextPractice(technique));
}

void TMainForm::Explain1Click() {
  ShowResult(FGame.Explain());
}
