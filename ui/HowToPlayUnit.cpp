#include "HowToPlayUnit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "Fonts.h"

namespace {

// Key names as printed on the keys, the same in every language.
QString KeyName(const TKeyBinding& binding) {
  return QKeySequence(QKeyCombination(binding.Modifiers, Qt::Key(binding.Key)))
      .toString(QKeySequence::PortableText);
}

}  // namespace

QString THowToPlayForm::KeysText(TKeyRole role) {
  QStringList keys;
  std::vector<int32_t> digits;
  for (const TKeyBinding& binding : KeyTable()) {
    // A row found by its place on the keyboard is a key listed by its name already.
    if (binding.Role != role || binding.Key == 0) continue;
    if (role == TKeyRole::Digit) {
      digits.push_back(binding.Value);
      continue;
    }
    const QString name = KeyName(binding);
    if (!keys.contains(name)) keys << name;
  }
  // The digit keys in runs: "1–9" rather than nine names.
  for (size_t i = 0; i < digits.size();) {
    size_t j = i;
    while (j + 1 < digits.size() && digits[j + 1] == digits[j] + 1) ++j;
    keys << (j == i ? QString::number(digits[i]) : QStringLiteral("%1–%2").arg(digits[i]).arg(digits[j]));
    i = j + 1;
  }
  return keys.join(QStringLiteral(", "));
}

QString THowToPlayForm::RoleText(TKeyRole role) {
  switch (role) {
    case TKeyRole::OpenMenu:
      return tr("打开第一个菜单，方向键在菜单间移动");
    case TKeyRole::ZoomIn:
      return tr("放大窗口和棋盘");
    case TKeyRole::ZoomOut:
      return tr("缩小窗口和棋盘");
    case TKeyRole::ZoomReset:
      return tr("恢复窗口原来的大小");
    case TKeyRole::MoveLeft:
      return tr("显示光标，向左移动");
    case TKeyRole::MoveRight:
      return tr("显示光标，向右移动");
    case TKeyRole::MoveUp:
      return tr("显示光标，向上移动");
    case TKeyRole::MoveDown:
      return tr("显示光标，向下移动");
    case TKeyRole::MoveHome:
      return tr("光标移到第一列");
    case TKeyRole::MoveEnd:
      return tr("光标移到最后一列");
    case TKeyRole::MovePageUp:
      return tr("光标移到第一行");
    case TKeyRole::MovePageDown:
      return tr("光标移到最后一行");
    case TKeyRole::HideCursor:
      return tr("隐藏光标，关闭数字轮");
    case TKeyRole::Digit:
      return tr("在光标处填入数字；按住数字键再单击方格也可填入；加 Ctrl 记下或去掉候选数");
    case TKeyRole::Erase:
      return tr("清空光标处的方格（按住 X 再单击也可清空）；加 Ctrl 清除候选数");
    case TKeyRole::StartEntry:
      return tr("输入谜题时：开始此谜题");
    default:
      return QString();  // a menu command: its menu item names it
  }
}

THowToPlayForm::THowToPlayForm(QWidget* owner, const std::function<QString(TKeyRole)>& commandName)
    : QDialog(owner) {
  setWindowTitle(tr("玩法与按键"));
  setFont(SansSerifFont(11));
  auto* layout = new QVBoxLayout(this);

  Rules = new QLabel(this);
  Rules->setWordWrap(true);
  Rules->setText(
      tr("在每一行、每一列和每个 3×3 方块中填入 1 到 9，每个数字只出现一次。\n"
         "单击空格，在数字轮上选一个数字；或按住数字键（X 为清除）再单击方格。"
         "右键单击空格记下候选数。\n"
         "方向键显示光标，数字键在光标处填入。检查、提示和提示思路在“选局”菜单中。"));
  layout->addWidget(Rules);

  Keys = new QTableWidget(0, 2, this);
  Keys->setHorizontalHeaderLabels({tr("按键"), tr("作用")});
  Keys->verticalHeader()->hide();
  Keys->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Keys->setSelectionMode(QAbstractItemView::NoSelection);
  Keys->setWordWrap(true);
  Keys->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  Keys->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // Each role once, in the table's order: the menus' keys first, then the board's.
  std::vector<TKeyRole> listed;
  for (const TKeyBinding& binding : KeyTable()) {
    if (std::find(listed.begin(), listed.end(), binding.Role) != listed.end()) continue;
    listed.push_back(binding.Role);
    QString does = RoleText(binding.Role);
    if (does.isEmpty()) does = commandName(binding.Role).remove(QLatin1Char('&'));
    const int row = Keys->rowCount();
    Keys->insertRow(row);
    Keys->setItem(row, 0, new QTableWidgetItem(KeysText(binding.Role)));
    Keys->setItem(row, 1, new QTableWidgetItem(does));
  }
  // A long line wraps once the columns have their width.
  connect(Keys->horizontalHeader(), &QHeaderView::sectionResized, Keys,
          [this] { Keys->resizeRowsToContents(); });
  layout->addWidget(Keys, 1);

  Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  Buttons->button(QDialogButtonBox::Close)->setText(tr("关闭"));
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(Buttons);
  // Inside the window at its opening size (555 × 554 below the menu bar).
  resize(520, 500);
}
