// The main window's components: their positions, captions, fonts, menus and tab order, built once.
// Label1, Label7, Panel1, Panel2, StatusBar1: designer-style names, kept as the window's design gives them.
#include "app/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>
#include <vector>

#include "app/mainwindow_parts.h"
#include "engine/defaults.h"
#include "engine/modes.h"
#include "engine/numtext.h"
#include "engine/tables.h"
#include "platform/hints.h"
#include "platform/product.h"
#include "platform/texplorerbutton.h"
#include "platform/tfnpnumericedit.h"
#include "platform/tnumedit.h"
#include "platform/tradiogroup.h"
#include "platform/tstringaligngrid.h"

namespace vn {

namespace {

using mainwindow::S;
using mainwindow::SetTabOrder;

constexpr int kClientWidth = 612;
constexpr int kClientHeight = 404;

QLabel* NewLabel(QWidget* parent, const QString& caption, int left, int top) {
  auto* label = new QLabel(caption, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLabel* NewRightAlignedLabel(QWidget* parent, const QString& caption, int left, int top) {
  QLabel* label = NewLabel(parent, caption, left, top);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setProperty("rightEdge", left + label->width());
  return label;
}

}  // namespace

QAction* TfrmMain::NewAction(const char* name, const QString& caption, void (TfrmMain::*handler)(QObject*)) {
  auto* action = new QAction(caption, this);
  action->setObjectName(S(name));
  action->setIconVisibleInMenu(false);
  ConnectGuarded(action, &QAction::triggered, this, [this, action, handler] { (this->*handler)(action); });
  return action;
}

void TfrmMain::BuildComponents() {
  setWindowTitle(S(product::kMainCaption));
  setWindowIcon(QIcon(S(":/images/varnello.svg")));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  QFont font(S("Arial"));
  font.setPixelSize(11);
  setFont(font);

  auto* client = new QWidget(this);
  client->setObjectName(S("client"));
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  // Commands first: the toolbar buttons take their pictures and states from them.
  actPrintSetup = NewAction("mnuFilePrintSetup", S("Prin&t Setup..."), &TfrmMain::mnuFilePrinterSetupClick);
  actPrint = NewAction("mnuFilePrint", S("&Print"), &TfrmMain::mnuFilePrintClick);
  actPopPrint = NewAction("mnuPopPrint", S("&Print Preview"), &TfrmMain::mnuFilePrintClick);
  actExit = NewAction("mnuFileExit", S("E&xit"), &TfrmMain::mnuFileExitClick);
  actHelpContents = NewAction("Contents1", S("&Contents"), &TfrmMain::mnuHelpContentsClick);
  actHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
  actHelpContents->setShortcutContext(Qt::ApplicationShortcut);
  actUpdate = NewAction("mnuHelpUpdate", S("Check for &Update ..."), &TfrmMain::ShowUpdate);
  actAbout = NewAction("About1", S("&About..."), &TfrmMain::ShowAbout);
  actDisclaim = NewAction("mnuHelpDisclaim", S("&Disclaimer"), &TfrmMain::ShowDisclaim);
  actPrint->setIcon(QIcon(S(":/images/tb_print.svg")));
  actPrintSetup->setIcon(QIcon(S(":/images/tb_printsetup.svg")));
  actDisclaim->setIcon(QIcon(S(":/images/tb_disclaim.svg")));
  actUpdate->setIcon(QIcon(S(":/images/tb_update.svg")));
  actHelpContents->setIcon(QIcon(S(":/images/tb_help.svg")));
  actExit->setIcon(QIcon(S(":/images/tb_exit.svg")));
  actSchedule = NewAction("mnuLoanSchedule", S("&Schedule..."), &TfrmMain::mnuLoanScheduleClick);
  actSchedule->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  actPopSchedule =
      NewAction("mnuPopSchedule", S("Schedule for this cell..."), &TfrmMain::mnuPopScheduleClick);
  actCopyTable = NewAction("mnuLoanCopyTable", S("&Copy Table"), &TfrmMain::mnuLoanCopyTableClick);
  actExportTable = NewAction("mnuLoanExportTable", S("E&xport Table..."), &TfrmMain::mnuLoanExportTableClick);
  // The print commands are off until the first table allows them; Copy and Export Table with them.
  actPrint->setEnabled(false);
  actPopPrint->setEnabled(false);
  actCopyTable->setEnabled(false);
  actExportTable->setEnabled(false);

  // Toolbar band.
  Panel2 = new QFrame(client);
  Panel2->setObjectName(S("Panel2"));
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel2->setGeometry(0, 0, 612, 32);
  auto button = [this](TExplorerButton*& b, const char* name, QAction* action, const char* hint, int left) {
    b = new TExplorerButton(action, S(hint), Panel2);
    b->setObjectName(S(name));
    b->setGeometry(left, 4, 24, 24);
  };
  button(btnPrint, "btnPrint", actPrint, " Print ...", 10);
  button(btnPrinterSetup, "btnPrinterSetup", actPrintSetup, " Printer Setup ...", 42);
  button(btnDisclaim, "btnDisclaim", actDisclaim, " Disclaimer ...", 74);
  button(btnUpdate, "btnUpdate", actUpdate, " Check for Updates ...", 106);
  button(btnHelp, "btnHelp", actHelpContents, " Help ...", 138);
  button(btnExit, "btnExit", actExit, " Exit", 579);

  lblCompany = new QLabel(S("Tarrowby Software"), Panel2);
  lblCompany->setObjectName(S("lblCompany"));
  QFont companyFont(S("Arial"), 12, QFont::Bold);
  lblCompany->setFont(companyFont);
  lblCompany->adjustSize();
  lblCompany->move(200, 7);
  lblCompany->setCursor(Qt::PointingHandCursor);
  SetControlHint(lblCompany, S(" Click for About ..."));
  lblCompany->installEventFilter(this);
  lblCompany->hide();

  // Input band.
  Panel1 = new QFrame(client);
  Panel1->setObjectName(S("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setGeometry(0, 32, 612, 97);
  Label1 = NewLabel(Panel1, S("Loan Variables:"), 50, 2);
  Label7 = NewLabel(Panel1, S("Calculate:"), 165, 2);
  lblLeft = NewLabel(Panel1, S("Increment Loan Amounts By:"), 284, 2);
  lblRight = NewLabel(Panel1, S("Increment Interest Rates By:"), 451, 2);
  lbl1 = NewRightAlignedLabel(Panel1, S("Loan"), 22, 25);
  lbl2 = NewRightAlignedLabel(Panel1, S("Months"), 11, 50);
  lbl3 = NewRightAlignedLabel(Panel1, S("Rate"), 24, 75);
  Label1->setObjectName(S("Label1"));
  Label7->setObjectName(S("Label7"));
  lblLeft->setObjectName(S("lblLeft"));
  lblRight->setObjectName(S("lblRight"));
  lbl1->setObjectName(S("lbl1"));
  lbl2->setObjectName(S("lbl2"));
  lbl3->setObjectName(S("lbl3"));

  edtLoan = new TNumEdit(Panel1, rs_);
  edtLoan->setObjectName(S("edtLoan"));
  edtLoan->setGeometry(50, 21, 105, 21);
  SetControlHint(edtLoan, S(" Enter the amount of the loan"));
  edtLoan->SetValue(defaults::kLoan);
  SetTabOrder(edtLoan, 0);

  edtTerm = new TFnpNumericEdit(Panel1, rs_);
  edtTerm->setObjectName(S("edtTerm"));
  edtTerm->setGeometry(50, 46, 105, 21);
  SetControlHint(edtTerm, S("Enter the term of the loan in months"));
  edtTerm->SetDecimals(0);
  edtTerm->SetValue(defaults::kTerm);
  edtTerm->SetRange(0, kMaxTermMonths);  // the terms the tables can use
  SetTabOrder(edtTerm, 1);

  edtInterest = new TFnpNumericEdit(Panel1, rs_);
  edtInterest->setObjectName(S("edtInterest"));
  edtInterest->setGeometry(50, 71, 105, 21);
  SetControlHint(edtInterest, S(" Enter the interest rate"));
  edtInterest->SetDecimals(3);
  edtInterest->SetValue(defaults::kInterest);
  SetTabOrder(edtInterest, 2);

  edtPayment = new TNumEdit(Panel1, rs_);
  edtPayment->setObjectName(S("edtPayment"));
  edtPayment->setGeometry(31, 56, 105, 21);
  SetControlHint(edtPayment, S(" Enter the monthly payment amount"));
  edtPayment->SetValue(defaults::kPayment);
  edtPayment->hide();
  SetTabOrder(edtPayment, 3);

  // Each input is named by its row caption, which follows the input from row to row.
  for (Input input : {Input::Loan, Input::Term, Input::Interest, Input::Payment})
    InputEdit(input)->setAccessibleName(S(RowCaption(input)));

  auto group = [this](TRadioGroup*& g, const char* name, QStringList items, int columns, QRect place,
                      const char* hint, int tabOrder) {
    g = new TRadioGroup(Panel1);
    g->setObjectName(S(name));
    g->setGeometry(place);
    g->SetColumns(columns);
    g->SetItems(items);
    SetControlHint(g, S(hint));
    SetTabOrder(g, tabOrder);
  };
  group(rgCalculate, "rgCalculate", {S("PMT (P && I)"), S("Loans"), S("Rates"), S("Term (months)")}, 1,
        QRect(165, 15, 102, 78),
        " Click the radio button of the variable to be calculated and displayed in the grid.", 7);
  group(rgLoan, "rgLoan",
        {S("100"), S("250"), S("500"), S("1000"), S("2000"), S("2500"), S("3000"), S("4000"), S("5000")}, 3,
        QRect(284, 15, 150, 78),
        " Click the radio button of the loan amount increment to use for calculations", 5);
  group(rgInterest, "rgInterest",
        {S("1/8's"), S("1/4's"), S("3/8's"), S("1/2's"), S("5/8's"), S("3/4's"), S("7/8's"), S("1 %")}, 3,
        QRect(451, 15, 150, 78),
        " Click the radio button of the interest rate increment to use for calculations", 4);
  group(rgPayments, "rgPayments",
        {S("10"), S("25"), S("50"), S("75"), S("100"), S("125"), S("150"), S("175"), S("200")}, 3,
        QRect(276, 15, 150, 78), " Click the radio button of the payment increment to use for calculations",
        6);
  rgCalculate->SetItemIndex(defaults::kCalcMode);
  rgLoan->SetItemIndex(defaults::kLoanStep);
  rgInterest->SetItemIndex(defaults::kRateStep);
  rgPayments->SetItemIndex(defaults::kPaymentStep);
  rgPayments->hide();
  rgCalculate->setAccessibleName(S("Calculate"));
  for (Step step : {Step::Loan, Step::Rate, Step::Payment})
    StepGroup(step)->setAccessibleName(S(StepCaption(step)));

  // Value grid.
  grdTable = new TStringAlignGrid(kGridColumns, kGridRows, client);
  grdTable->viewport()->installEventFilter(this);  // double-click opens the schedule of a cell
  grdTable->setObjectName(S("grdTable"));
  grdTable->setGeometry(0, 129, 612, 257);
  for (int c = 0; c < kGridColumns; ++c) grdTable->SetColumnWidth(c, 75);
  grdTable->SetDefaultRowHeight(20);
  grdTable->SetSelectedCellColor(Qt::yellow);
  grdTable->SetSelectedFontColor(Qt::red);
  grdTable->setAccessibleName(S("Monthly payments"));

  // Status bar, inside the client area like the other bands.
  StatusBar1 = new QStatusBar(client);
  StatusBar1->setObjectName(S("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setGeometry(0, 385, 612, 19);
  // The design's face where the desktop has it, else the face of its metrics: fontconfig would put a
  // much wider face in its place.
  QFont statusFont;
  statusFont.setFamilies({S("MS Sans Serif"), S("Liberation Sans"), S("Arial")});
  statusFont.setPixelSize(11);
  StatusBar1->setFont(statusFont);
  QPalette statusPalette = StatusBar1->palette();
  statusPalette.setColor(QPalette::WindowText, statusPalette.color(QPalette::Highlight));
  StatusBar1->setPalette(statusPalette);
  StatusBar1->showMessage(S(" Welcome to Tarrowby Software's Varnello!"));

  // Handlers.
  ConnectGuarded(edtLoan, &TNumEdit::OnExit, this, [this] { RecalculateTable(edtLoan); });
  ConnectGuarded(edtPayment, &TNumEdit::OnExit, this, [this] { RecalculateTable(edtPayment); });
  ConnectGuarded(edtTerm, &TFnpNumericEdit::OnExit, this, [this] { RecalculateTable(edtTerm); });
  ConnectGuarded(edtInterest, &TFnpNumericEdit::OnExit, this, [this] { RecalculateTable(edtInterest); });
  ConnectGuarded(edtTerm, &TFnpNumericEdit::OnInvalidEntry, this, [this] { edtTermInvalidEntry(edtTerm); });
  ConnectGuarded(rgCalculate, &TRadioGroup::OnClick, this, [this] { rgCalculateClick(rgCalculate); });
  ConnectGuarded(rgLoan, &TRadioGroup::OnClick, this, [this] { RecalculateTable(rgLoan); });
  ConnectGuarded(rgInterest, &TRadioGroup::OnClick, this, [this] { RecalculateTable(rgInterest); });
  ConnectGuarded(rgPayments, &TRadioGroup::OnClick, this, [this] { RecalculateTable(rgPayments); });
  ConnectGuarded(grdTable, &TStringAlignGrid::OnClick, this, [this] { RecalculateTable(grdTable); });
  ConnectGuarded(grdTable, &TStringAlignGrid::OnMouseMove, this,
                 [this](Qt::KeyboardModifiers m, int x, int y) { grdTableMouseMove(grdTable, m, x, y); });

  // Mouse moves reach every control, so that the hint follows the mouse.
  client->setMouseTracking(true);
  for (QWidget* w : client->findChildren<QWidget*>()) w->setMouseTracking(true);
}

void TfrmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setFont(QApplication::font());  // the menus keep the desktop's font, not the window's
  bar->setObjectName(S("MainMenu1"));

  QMenu* file = bar->addMenu(S("&File"));
  file->setObjectName(S("File1"));
  file->addAction(actPrintSetup);
  file->addAction(actPrint);
  file->addSeparator();
  file->addAction(actExit);

  QMenu* loan = bar->addMenu(S("&Loan"));
  loan->setObjectName(S("Loan1"));
  loan->addAction(actSchedule);
  loan->addAction(
      NewAction("mnuLoanCompareOffers", S("Compare &Offers..."), &TfrmMain::mnuLoanCompareOffersClick));
  loan->addSeparator();
  loan->addAction(actCopyTable);
  loan->addAction(actExportTable);

  QMenu* internet = bar->addMenu(S("&Internet"));
  internet->setObjectName(S("Internet1"));
  QMenu* web = internet->addMenu(S("&Tarrowby on the Web"));
  web->setObjectName(S("TarrowbyontheWeb1"));
  web->addAction(NewAction("mnuInternetWebHome", S("&Home Page"), &TfrmMain::mnuInternetWebHomeClick));
  web->addAction(
      NewAction("mnuInternetWebApplication", S("&Varnello Page"), &TfrmMain::mnuInternetWebApplicationClick));
  web->addAction(NewAction("mnuInternetWebFreeware", S("Tarrowby' Freeware Page"),
                           &TfrmMain::mnuInternetWebFreewareClick));
  web->addSeparator();
  web->addAction(NewAction("SuggestionBox1", S("&Suggestion Box"), &TfrmMain::mnuInternetWebSuggestClick));
  QMenu* email = internet->addMenu(S("Contact Tarrowby by &Email"));
  email->setObjectName(S("ContactTarrowbybyEmail1"));
  email->addAction(
      NewAction("SendSuggestions1", S("&Send Suggestions"), &TfrmMain::mnuInternetEmailSuggestClick));
  email->addAction(
      NewAction("ContactTechSupport1", S("Contact &Tech Support"), &TfrmMain::mnuInternetEmailSupportClick));

  QMenu* help = bar->addMenu(S("&Help"));
  help->setObjectName(S("Help1"));
  help->addAction(actHelpContents);
  help->addSeparator();
  help->addAction(NewAction("SearchforHelpOn1", S("&Search for Help On..."), &TfrmMain::mnuHelpSearchClick));
  help->addAction(NewAction("HowtoUseHelp1", S("&How to Use Help"), &TfrmMain::mnuHelpHowClick));
  help->addSeparator();
  QMenu* support = help->addMenu(S("Contact Tech Support by &Email"));
  support->setObjectName(S("ContactTechSupportbyEmail1"));
  // Its caption is the support address, known once the settings file has been read (FormCreate).
  support->addAction(
      NewAction("mnuHelpEmailSupportAddress", QString(), &TfrmMain::mnuInternetEmailSupportClick));
  help->addSeparator();
  help->addAction(actUpdate);
  help->addSeparator();
  help->addAction(actDisclaim);  // the toolbar button's command, reachable from the keyboard too
  help->addAction(actAbout);

  mnuPop = new QMenu(this);
  mnuPop->setObjectName(S("mnuPop"));
  mnuPop->addAction(actPopPrint);
  mnuPop->addAction(actPopSchedule);
  mnuPop->addAction(actCopyTable);
  mnuPop->addAction(actAbout);
  mnuPop->addSeparator();
  mnuPop->addAction(actExit);

  auto attach = [this](QWidget* w, QWidget* coordinates) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this, w, coordinates](const QPoint& pos) {
      popupCell_ = w == grdTable ? grdTable->indexAt(pos) : QModelIndex();
      mnuPop->popup(coordinates->mapToGlobal(pos));
    });
  };
  attach(this, this);
  attach(Panel1, Panel1);
  attach(Panel2, Panel2);
  attach(grdTable, grdTable->viewport());
  for (TRadioGroup* g : {rgCalculate, rgLoan, rgInterest, rgPayments}) attach(g, g);
}

// Qt's focus chain follows the design's tab orders within the input band.
void TfrmMain::ApplyTabOrder() {
  std::vector<QWidget*> controls;
  for (QWidget* w : Panel1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->property("TabOrder").isValid()) controls.push_back(w);
  std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) {
    return a->property("TabOrder").toInt() < b->property("TabOrder").toInt();
  });
  for (size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}

}  // namespace vn
