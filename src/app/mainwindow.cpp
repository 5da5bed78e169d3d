// The main window.
#include "app/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/aboutbox.h"
#include "app/appresources.h"
#include "app/disclaim.h"
#include "app/gridexport.h"
#include "app/schedulewindow.h"
#include "app/url.h"
#include "engine/errors.h"
#include "engine/numtext.h"
#include "platform/hints.h"
#include "platform/inifile.h"
#include "platform/report.h"
#include "platform/product.h"
#include "platform/texplorerbutton.h"
#include "platform/tfnpnumericedit.h"
#include "platform/tnumedit.h"
#include "platform/tradiogroup.h"
#include "platform/tstringaligngrid.h"
#include "print/chartsource.h"
#include "print/frmpreview.h"
#include "print/printcommands.h"
#include "print/qrpaymentchart.h"
#include "update/updatecenter.h"
#include "update/webfileinfo.h"

namespace vn {

TfrmMain* frmMain = nullptr;
TfrmPreview* frmPreview = nullptr;
TQRPaymentChart* QRPaymentChart = nullptr;

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr int kClientWidth = 612;
constexpr int kClientHeight = 404;
const QColor kHighlight = Qt::yellow;

// Reset values after a calculation error, and the saved values' defaults.
constexpr double kDefaultLoan = 100000;
constexpr double kDefaultInterest = 8.75;
constexpr double kDefaultTerm = 360;
constexpr double kDefaultPayment = 786.7;

const char kSection[] = "LastValues";
const char kMathErrorText[] =
    "Valid results cannot be calculated using\n\rthe variables you have entered.\n\r\n\rPlease try again "
    "with "
    "reasonable values.";
const char kUnidentifiedText[] = "An unidentified error has occurred.";

QLabel* NewLabel(QWidget* parent, const QString& caption, int left, int top) {
  auto* label = new QLabel(caption, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// A right-aligned label keeps its right edge when its caption changes.
void SetRightAligned(QLabel* label, const QString& caption) {
  const int right = label->property("rightEdge").toInt();
  label->setText(caption);
  label->adjustSize();
  label->move(right - label->width(), label->y());
}

QLabel* NewRightAlignedLabel(QWidget* parent, const QString& caption, int left, int top) {
  QLabel* label = NewLabel(parent, caption, left, top);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setProperty("rightEdge", left + label->width());
  return label;
}

void SetTabOrder(QWidget* w, int order) { w->setProperty("TabOrder", order); }

// A stored text as a number: the regional form, else the point form that files from elsewhere use.
bool StoredNumber(const QString& text, const RegionalSettings& rs, double& value) {
  RegionalSettings point = rs;
  point.decimalSeparator = ".";
  for (const RegionalSettings* form : {&rs, static_cast<const RegionalSettings*>(&point)}) {
    try {
      const double v = TextToFloat(text.toStdString(), *form);
      if (std::isfinite(v)) {
        value = v;
        return true;
      }
    } catch (const EConvertError&) {
    }
  }
  return false;
}

// A host name or address from the settings file, used inside a URL: no blanks, controls or
// characters that would end or change the URL's parts.
bool PlainAddress(const QString& text) {
  if (text.isEmpty() || text.size() > 200) return false;
  for (QChar c : text)
    if (c.isSpace() || c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u'?' || c == u'#' || c == u'"')
      return false;
  return true;
}

}  // namespace

// The window's controls as the table builders read them.
class TfrmMain::Inputs : public TableInputs {
 public:
  explicit Inputs(const TfrmMain& f) : f_(f) {}
  int CalcModeIndex() const override { return f_.rgCalculate->ItemIndex(); }
  double LoanValue() const override { return f_.edtLoan->Value(); }
  double InterestValue() const override { return f_.edtInterest->Value(); }
  double TermValue() const override { return f_.edtTerm->Value(); }
  double PaymentValue() const override { return f_.edtPayment->Value(); }
  int LoanStepIndex() const override { return f_.rgLoan->ItemIndex(); }
  int RateStepIndex() const override { return f_.rgInterest->ItemIndex(); }
  int PaymentStepIndex() const override { return f_.rgPayments->ItemIndex(); }

 private:
  const TfrmMain& f_;
};

// What the payment chart reads, at the moment it prints it.
class TfrmMain::Chart : public ChartSource {
 public:
  explicit Chart(const TfrmMain& f) : f_(f) {}
  int RowCount() const override { return f_.grdTable->RowCount(); }
  QString Cell(int col, int row) const override { return f_.grdTable->Cell(col, row); }
  int CalcModeIndex() const override { return f_.rgCalculate->ItemIndex(); }
  double LoanValue() const override { return f_.edtLoan->Value(); }
  double InterestValue() const override { return f_.edtInterest->Value(); }
  double TermValue() const override { return f_.edtTerm->Value(); }
  double PaymentValue() const override { return f_.edtPayment->Value(); }
  QString LoanStepText() const override { return f_.LoanStepText(); }
  QString RateStepText() const override { return f_.RateStepText(); }
  QString PaymentStepText() const override { return f_.PaymentStepText(); }
  QString MakerHost() const override { return f_.MakerHost(); }
  RegionalSettings Regional() const override { return f_.rs_; }

 private:
  const TfrmMain& f_;
};

// The grid and the print commands as the table builders write them.
class TfrmMain::Sink : public TableSink {
 public:
  explicit Sink(TfrmMain& f) : f_(f) {}
  void SetCell(int col, int row, const std::string& text) override {
    f_.grdTable->SetCell(col, row, Q(text));
  }
  void SetRowCount(int rows) override { f_.grdTable->SetRowCount(rows); }
  void SetColumnWidth(int col, int width) override { f_.grdTable->SetColumnWidth(col, width); }
  void SelectCentre() override {
    f_.grdTable->SelectCell(kCentreColumn, kCentreRow);
    f_.grdTable->SetColumnColor(kCentreColumn, kHighlight);
    f_.grdTable->SetRowColor(kCentreRow, kHighlight);
  }
  void AllowPrinting() override { f_.AllowPrinting(); }

 private:
  TfrmMain& f_;
};

TfrmMain::TfrmMain(const Services& services, QString programFolder, RegionalSettings rs)
    : services_(services), programFolder_(std::move(programFolder)), rs_(std::move(rs)) {
  frmMain = this;
  InitAppResources();
  setObjectName(S("frmMain"));
  BuildComponents();
  BuildMenus();
  BuildNonVisualComponents();
  ApplyTabOrder();
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // the fixed client area and the menu bar
  Guard(this, [this] { FormCreate(this); });
}

TfrmMain::~TfrmMain() {
  // The update component sits in front of this window's exception hook: it goes first.
  delete WebFileInfo;
  WebFileInfo = nullptr;
  TApplication& app = TApplication::Instance();
  if (app.OnException() == this) app.SetOnException(nullptr);
  app.OnHint = nullptr;
  app.OnActivate = nullptr;
  if (frmMain == this) frmMain = nullptr;
}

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
  actDisclaim = NewAction("actDisclaim", S("Disclaimer"), &TfrmMain::ShowDisclaim);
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
  // The print commands are off until the first table allows them.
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
  edtLoan->SetValue(kDefaultLoan);
  SetTabOrder(edtLoan, 0);

  edtTerm = new TFnpNumericEdit(Panel1, rs_);
  edtTerm->setObjectName(S("edtTerm"));
  edtTerm->setGeometry(50, 46, 105, 21);
  SetControlHint(edtTerm, S("Enter the term of the loan in months"));
  edtTerm->SetDecimals(0);
  edtTerm->SetValue(kDefaultTerm);
  SetTabOrder(edtTerm, 1);

  edtInterest = new TFnpNumericEdit(Panel1, rs_);
  edtInterest->setObjectName(S("edtInterest"));
  edtInterest->setGeometry(50, 71, 105, 21);
  SetControlHint(edtInterest, S(" Enter the interest rate"));
  edtInterest->SetDecimals(3);
  edtInterest->SetValue(kDefaultInterest);
  SetTabOrder(edtInterest, 2);

  edtPayment = new TNumEdit(Panel1, rs_);
  edtPayment->setObjectName(S("edtPayment"));
  edtPayment->setGeometry(31, 56, 105, 21);
  SetControlHint(edtPayment, S(" Enter the monthly payment amount"));
  edtPayment->SetValue(kDefaultPayment);
  edtPayment->hide();
  SetTabOrder(edtPayment, 3);

  // Each input is named by its row caption, which follows the input from row to row.
  edtLoan->setAccessibleName(S("Loan"));
  edtPayment->setAccessibleName(S("PMT"));
  edtTerm->setAccessibleName(S("Months"));
  edtInterest->setAccessibleName(S("Rate"));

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
  rgCalculate->SetItemIndex(0);
  rgLoan->SetItemIndex(3);
  rgInterest->SetItemIndex(3);
  rgPayments->SetItemIndex(3);
  rgPayments->hide();
  rgCalculate->setAccessibleName(S("Calculate"));
  rgLoan->setAccessibleName(S("Increment Loan Amounts By"));
  rgInterest->setAccessibleName(S("Increment Interest Rates By"));
  rgPayments->setAccessibleName(S("Increment Payments By"));

  // Value grid.
  grdTable = new TStringAlignGrid(kGridColumns, kGridRows, client);
  grdTable->viewport()->installEventFilter(this);  // double-click opens the schedule of a cell
  grdTable->setObjectName(S("grdTable"));
  grdTable->setGeometry(0, 129, 612, 257);
  for (int c = 0; c < kGridColumns; ++c) grdTable->SetColumnWidth(c, 75);
  grdTable->SetDefaultRowHeight(20);
  grdTable->SetSelectedCellColor(Qt::yellow);
  grdTable->SetSelectedFontColor(Qt::red);
  grdTable->setAccessibleName(S("Table"));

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

// --- Creation -------------------------------------------------------------------------------

void TfrmMain::FormCreate(QObject* sender) {
  // 1. The program folder, with its trailing separator.
  if (!programFolder_.isEmpty() && !programFolder_.endsWith(u'/')) programFolder_ += u'/';
  // 2.
  state_.LoanValue = state_.RateValue = state_.TermValue = state_.PaymentValue = 0;
  state_.CalcMode = 0;
  // 3. The saved values, then into the inputs (which starts no recalculation).
  ReadSavedValues();
  ReadMakerSettings();
  edtLoan->SetValue(state_.LoanValue);
  edtInterest->SetValue(state_.RateValue);
  edtTerm->SetValue(state_.TermValue);
  edtPayment->SetValue(state_.PaymentValue);
  // 4.
  state_.LoanStepText = state_.RateStepText = state_.PaymentStepText = " ";
  // 5.
  AllowPrinting();
  // 6. The centre cross.
  Sink(*this).SelectCentre();
  // 7. Application hooks: activation, exceptions, hint.
  TApplication& app = TApplication::Instance();
  app.OnActivate = [this] { ApplicationActivate(this); };
  app.SetOnException(this);
  app.OnHint = [this] { ApplicationHint(this); };
  InstallHintTracker();
  // 8.
  app.SetHelpFile(programFolder_ + S(product::kHelpFileName));
  // 9.
  InstallReportPreview();
  // 10.
  app.SetHintPause(500);
  // 11. The first table, as a click on the grid would build it.
  RecalculateTable(sender);
}

void TfrmMain::ReadSavedValues() {
  struct Key {
    const char* name;
    double fallback;
    double CalcState::*field;
  };
  const Key keys[] = {{"Loan", kDefaultLoan, &CalcState::LoanValue},
                      {"Interest", kDefaultInterest, &CalcState::RateValue},
                      {"Term", kDefaultTerm, &CalcState::TermValue},
                      {"Payment", kDefaultPayment, &CalcState::PaymentValue}};
  for (const Key& key : keys) state_.*key.field = key.fallback;
  try {
    TIniFile ini(FindSettingsFile(programFolder_));
    for (const Key& key : keys) {
      double value = key.fallback;
      // A value that is no number (hand-edited, garbage) counts as missing: the key's default.
      if (StoredNumber(ini.ReadString(S(kSection), S(key.name), QString()), rs_, value))
        state_.*key.field = value;
    }
  } catch (const std::exception&) {
    // An unreadable file is a missing file: the defaults stand.
  }
}

void TfrmMain::ReadMakerSettings() {
  makerHost_ = S(product::kDefaultMakerHost);
  supportEmail_ = S(product::kDefaultSupportEmail);
  suggestEmail_ = S(product::kDefaultSuggestEmail);
  QString home;
  try {
    TIniFile ini(FindSettingsFile(programFolder_));
    auto read = [&ini](const char* section, const char* key, QString& into) {
      const QString value = ini.ReadString(S(section), S(key), QString());
      if (PlainAddress(value)) into = value;
    };
    read("Maker", "Host", makerHost_);
    read("Maker", "SupportEmail", supportEmail_);
    read("Maker", "SuggestEmail", suggestEmail_);
    const QString url = ini.ReadString(S("Update"), S("HomeURL"), QString());
    if (url.startsWith(S("http://"), Qt::CaseInsensitive) ||
        url.startsWith(S("https://"), Qt::CaseInsensitive)) {
      if (std::none_of(url.begin(), url.end(), [](QChar c) { return c.isSpace() || c.unicode() < 0x20; }))
        home = url;
    }
  } catch (const std::exception&) {
  }
  updateHomeUrl_ = home.isEmpty() ? S("http://") + makerHost_ + S("/Varnello/Varnello.htm") : home;
  if (auto* item = findChild<QAction*>(S("mnuHelpEmailSupportAddress")))
    item->setText(QString(supportEmail_).replace(u'&', S("&&")));
  ApplyMakerSettings();
}

void TfrmMain::InstallReportPreview() {
  QRPrinter().OnPreview = [this] { MyPreview(); };
}

void TfrmMain::MyPreview() {
  if (frmPreview) frmPreview->ShowModal();
}

void TfrmMain::BuildNonVisualComponents() {
  chartSource_ = std::make_unique<Chart>(*this);

  WebFileInfo = new TWebFileInfo(services_, this);
  WebFileInfo->setObjectName(S("WebFileInfo"));
  WebFileInfo->CurrentVersion = S(product::kVersion);
  WebFileInfo->InfoTags() = TWfiTags::ProgramTags();
  WebFileInfo->SetOptions(wfioDisplayUI | wfioDisplayReadMe | wfioRunUpdate | wfioExitDuringUpdate);
  WebFileInfo->SetUIFont(font());
  // Starting an update ends the program: keep the values as closing would.
  WebFileInfo->OnBeforeTerminate = [this] {
    if (services_.help) services_.help->Quit();
    SaveValuesAtExit();
  };

  auto link = [this](TURL*& url, const char* name, TURLType type) {
    url = new TURL(services_.shell, this);
    url->setObjectName(S(name));
    url->SetURLType(type);
  };
  link(UrlTarrowby, "UrlTarrowby", utHttp);
  link(UrlApplication, "UrlApplication", utHttp);
  link(UrlFreeware, "UrlFreeware", utHttp);
  link(UrlSuggest, "UrlSuggest", utHttp);
  link(UrlEmailSupport, "UrlEmailSupport", utMailto);
  link(UrlEmailSuggest, "UrlEmailSuggest", utMailto);
}

void TfrmMain::ApplyMakerSettings() {
  UrlTarrowby->SetURL(makerHost_);
  UrlApplication->SetURL(makerHost_ + S("/Varnello/Varnello.htm"));
  UrlFreeware->SetURL(makerHost_ + S("/freeware.htm"));
  UrlSuggest->SetURL(makerHost_ + S("/suggest.htm"));
  UrlEmailSupport->SetURL(supportEmail_);
  UrlEmailSuggest->SetURL(suggestEmail_);
  WebFileInfo->SetHomeURL(updateHomeUrl_);
}

// --- Recalculation and printing --------------------------------------------------------------

void TfrmMain::RecalculateTable(QObject*) {
  Inputs inputs(*this);
  Sink sink(*this);
  vn::RecalculateTable(inputs, state_, sink, rs_);
  Q_EMIT TableBuilt();
}

void TfrmMain::AllowPrinting() {
  actPrint->setEnabled(true);
  actPopPrint->setEnabled(true);
  actCopyTable->setEnabled(true);
  actExportTable->setEnabled(true);
}

void TfrmMain::DisallowPrinting() {
  actPrint->setEnabled(false);
  actPopPrint->setEnabled(false);
  actCopyTable->setEnabled(false);
  actExportTable->setEnabled(false);
}

void TfrmMain::CleanGrid() {
  Sink sink(*this);
  vn::CleanGrid(state_.CalcMode, sink);
}

// --- Modes -----------------------------------------------------------------------------------

void TfrmMain::rgCalculateClick(QObject* sender) {
  struct Layout {
    QWidget* rows[3];
    QWidget* hidden;
    TRadioGroup* left;
    TRadioGroup* right;
    TRadioGroup* hiddenGroup;
  };
  const int m = rgCalculate->ItemIndex();
  if (m < 0 || m > 3) return;
  const Layout layouts[] = {
      {{edtLoan, edtTerm, edtInterest}, edtPayment, rgLoan, rgInterest, rgPayments},
      {{edtPayment, edtTerm, edtInterest}, edtLoan, rgPayments, rgInterest, rgLoan},
      {{edtLoan, edtTerm, edtPayment}, edtInterest, rgLoan, rgPayments, rgInterest},
      {{edtLoan, edtInterest, edtPayment}, edtTerm, rgLoan, rgPayments, rgInterest},
  };
  auto rowCaption = [this](QWidget* input) {
    if (input == edtLoan) return S("Loan");
    if (input == edtPayment) return S("PMT");
    if (input == edtTerm) return S("Months");
    return S("Rate");
  };
  auto groupCaption = [this](TRadioGroup* g) {
    if (g == rgLoan) return S("Increment Loan Amounts By");
    if (g == rgPayments) return S("Increment Payments By");
    return S("Increment Interest Rates By");
  };
  const Layout& l = layouts[m];
  const int rowTops[3] = {21, 46, 71};
  QLabel* rowLabels[3] = {lbl1, lbl2, lbl3};

  state_.CalcMode = m;
  l.hiddenGroup->hide();
  l.hidden->hide();
  SetTabOrder(l.hidden, 3);
  for (int i = 0; i < 3; ++i) SetRightAligned(rowLabels[i], rowCaption(l.rows[i]));
  for (int i = 0; i < 3; ++i) {
    l.rows[i]->show();
    l.rows[i]->move(50, rowTops[i]);
    SetTabOrder(l.rows[i], i);
    l.rows[i]->setAccessibleName(rowLabels[i]->text());
    rowLabels[i]->setBuddy(l.rows[i]);
  }
  ApplyTabOrder();
  l.left->show();
  l.left->move(284, 14);
  l.right->show();
  l.right->move(451, 14);
  lblLeft->setText(groupCaption(l.left));
  lblLeft->adjustSize();
  lblRight->setText(groupCaption(l.right));
  lblRight->adjustSize();
  l.rows[0]->setFocus(Qt::OtherFocusReason);
  CleanGrid();
  RecalculateTable(sender);
}

// --- Failures ----------------------------------------------------------------------------------

void TfrmMain::ShowInformation(const QString& text) {
  services_.messages->Show(this, S("Information"), text, MsgIcon::Information, MsgButtons::Ok);
}

void TfrmMain::AppOnException(QObject* sender, std::exception_ptr e) {
  bool math = false;
  try {
    std::rethrow_exception(e);
  } catch (const EMathError&) {
    math = true;
  } catch (...) {
  }

  std::exception_ptr again;
  if (math) {
    ShowInformation(S(kMathErrorText));
    switch (rgCalculate->ItemIndex()) {
      case 0:
        edtLoan->SetValue(kDefaultLoan);
        edtInterest->SetValue(kDefaultInterest);
        edtTerm->SetValue(kDefaultTerm);
        edtLoan->setFocus(Qt::OtherFocusReason);
        break;
      case 1:
        edtPayment->SetValue(kDefaultPayment);
        edtInterest->SetValue(kDefaultInterest);
        edtTerm->SetValue(kDefaultTerm);
        edtPayment->setFocus(Qt::OtherFocusReason);
        break;
      case 2:
        edtTerm->SetValue(kDefaultTerm);
        edtLoan->SetValue(kDefaultLoan);
        edtPayment->SetValue(kDefaultPayment);
        edtLoan->setFocus(Qt::OtherFocusReason);
        break;
      case 3:
        edtInterest->SetValue(kDefaultInterest);
        edtLoan->SetValue(kDefaultLoan);
        edtPayment->SetValue(kDefaultPayment);
        edtLoan->setFocus(Qt::OtherFocusReason);
        break;
      default:
        break;
    }
    CleanGrid();
    // The table from the reset inputs. Should that fail too, it is reported once more below,
    // without another reset and rebuild, so that a failure cannot repeat without end.
    if (handlerDepth_ == 0) {
      ++handlerDepth_;
      try {
        RecalculateTable(sender);
      } catch (...) {
        again = std::current_exception();
      }
      --handlerDepth_;
    }
  } else {
    ShowInformation(S(kUnidentifiedText));
  }
  DisallowPrinting();
  if (again) {
    ++handlerDepth_;
    AppOnException(sender, again);
    --handlerDepth_;
  }
}

void TfrmMain::edtTermInvalidEntry(QObject*) {
  // Runs only when a range is set on the term input; the design sets none.
  const QString min = Q(FormatGeneral(edtTerm->MinValue(), 15, rs_));
  const QString max = Q(FormatGeneral(edtTerm->MaxValue(), 15, rs_));
  ShowInformation(S("Please enter a term from ") + min + S(" to ") + max + S(" months."));
  edtTerm->setFocus(Qt::OtherFocusReason);
}

// --- Hints, activation, closing ------------------------------------------------------------------

void TfrmMain::ApplicationHint(QObject*) {
  const QString hint = TApplication::Instance().Hint();
  const qsizetype bar = hint.indexOf(u'|');
  StatusBar1->showMessage(bar < 0 ? hint : hint.mid(bar + 1));
}

QString TfrmMain::StatusText() const { return StatusBar1->currentMessage(); }

void TfrmMain::ApplicationActivate(QObject*) {
  QWidget* active = QApplication::activeModalWidget();
  if (!active) active = QApplication::activeWindow();
  if (active) active->raise();
}

void TfrmMain::FormActivate(QObject*) {
  if (rgCalculate->ItemIndex() == 1)
    edtPayment->setFocus(Qt::OtherFocusReason);
  else
    edtLoan->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    // First shown, or back from a window of ours that covered it; not a switch from another program.
    if (!activatedOnce_ || coveredByOwnWindow_) {
      activatedOnce_ = true;
      coveredByOwnWindow_ = false;
      Guard(this, [this] { FormActivate(this); });
    }
  } else {
    QWidget* now = QApplication::activeWindow();
    coveredByOwnWindow_ = now && now != this;
  }
}

void TfrmMain::grdTableMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {
  static const char* const hints[] = {
      " Grid is displaying Payment Amounts", " Grid is displaying Loan Amounts",
      " Grid is displaying Interest Rates", " Grid is displaying Term in Months"};
  if (state_.CalcMode >= 0 && state_.CalcMode <= 3) grdTable->SetHint(S(hints[state_.CalcMode]));
}

void TfrmMain::mnuFileExitClick(QObject*) { close(); }

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    Guard(this, [this] { FormClose(this); });
  }
  event->accept();
}

void TfrmMain::FormClose(QObject*) {
  if (services_.help) services_.help->Quit();
  if (schedule_) schedule_->close();  // keeps its own settings
  SaveValuesAtExit();
}

void TfrmMain::SaveValuesAtExit() {
  const std::pair<const char*, double> values[] = {{"Loan", state_.LoanValue},
                                                   {"Interest", state_.RateValue},
                                                   {"Term", state_.TermValue},
                                                   {"Payment", state_.PaymentValue}};
  QString failed;
  try {
    TIniFile ini(FindSettingsFile(programFolder_));
    failed = QFileInfo(ini.FileName()).absoluteFilePath();
    for (const auto& [key, value] : values)
      ini.WriteString(S(kSection), S(key), Q(FormatGeneral(value, 15, rs_)));
    ini.UpdateFile();
    failed.clear();
  } catch (const std::exception&) {
    if (failed.isEmpty())
      failed = QFileInfo(programFolder_ + S(product::kSettingsFileName)).absoluteFilePath();
  }
  // Reported after the catch block; the window closes all the same.
  if (!failed.isEmpty()) ShowInformation(S("Unable to write to ") + failed);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblCompany && event->type() == QEvent::MouseButtonPress) {
    Guard(lblCompany, [this] { ShowAbout(lblCompany); });
    return true;
  }
  // The cell under the mouse: in loan, rate and term mode the first click has already moved the
  // selection back to the centre.
  if (grdTable && watched == grdTable->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const QModelIndex cell = grdTable->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (cell.isValid() && cell.column() >= 1 && cell.row() >= 1)
      Guard(grdTable, [this, cell] { OpenSchedule(cell.column(), cell.row()); });
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- Getters --------------------------------------------------------------------------------------

int TfrmMain::ModeIndex() const { return rgCalculate->ItemIndex(); }
QString TfrmMain::CellText(int col, int row) const { return grdTable->Cell(col, row); }
int TfrmMain::GridRowCount() const { return grdTable->RowCount(); }

// --- Commands ------------------------------------------------------------------------------------

void TfrmMain::mnuHelpContentsClick(QObject*) {
  if (services_.help) services_.help->Contents(TApplication::Instance().HelpFile());
}

void TfrmMain::mnuHelpSearchClick(QObject*) {
  if (services_.help) services_.help->PartialKey(TApplication::Instance().HelpFile(), QString());
}

void TfrmMain::mnuHelpHowClick(QObject*) {
  if (services_.help) services_.help->HelpOnHelp(TApplication::Instance().HelpFile());
}

TfrmSchedule* TfrmMain::ScheduleWindow() const { return schedule_.data(); }

void TfrmMain::OpenSchedule(int col, int row) {
  if (schedule_) {
    schedule_->ShowCell(col, row);
  } else {
    auto inputs = [this] {
      CellInputs in;
      in.mode = state_.CalcMode;
      in.loan = state_.LoanValue;
      in.rate = state_.RateValue;
      in.term = state_.TermValue;
      in.payment = state_.PaymentValue;
      in.loanStep = rgLoan->ItemIndex();
      in.rateStep = rgInterest->ItemIndex();
      in.paymentStep = rgPayments->ItemIndex();
      return in;
    };
    schedule_ = new TfrmSchedule(ScheduleWindowSetup{services_, rs_, inputs, FindSettingsFile(programFolder_),
                                                     TApplication::Instance().HelpFile()},
                                 col, row, this);
    schedule_->setAttribute(Qt::WA_DeleteOnClose);
    // Beside the grid rather than over it, as far as the screen allows.
    QPoint at = frameGeometry().topRight() + QPoint(8, 0);
    if (const QScreen* screen = this->screen()) {
      const QRect free = screen->availableGeometry();
      at.setX(std::max(free.left(), std::min(at.x(), free.right() - schedule_->frameGeometry().width())));
      // Not framed yet: leave room for a title bar.
      const int height = std::max(schedule_->height(), schedule_->minimumSizeHint().height()) + 32;
      at.setY(std::max(free.top(), std::min(at.y(), free.bottom() - height)));
    }
    schedule_->move(at);
    ConnectGuarded(this, &TfrmMain::TableBuilt, schedule_.data(), [this] { schedule_->Recompute(); });
  }
  schedule_->show();
  schedule_->raise();
  schedule_->activateWindow();
}

void TfrmMain::mnuLoanScheduleClick(QObject*) { OpenSchedule(grdTable->Col(), grdTable->Row()); }

void TfrmMain::mnuPopScheduleClick(QObject*) {
  const bool onCell = popupCell_.isValid() && popupCell_.column() >= 1 && popupCell_.row() >= 1;
  OpenSchedule(onCell ? popupCell_.column() : grdTable->Col(), onCell ? popupCell_.row() : grdTable->Row());
}

void TfrmMain::mnuLoanCopyTableClick(QObject*) { CopyTable(*chartSource_); }

void TfrmMain::mnuLoanExportTableClick(QObject*) { ExportTable(this, *chartSource_, services_); }

void TfrmMain::mnuFilePrintClick(QObject*) {
  if (QRPaymentChart) PrintPaymentChart(*QRPaymentChart);
}

void TfrmMain::mnuFilePrinterSetupClick(QObject*) {
  if (services_.dialogs) SetupPrinter(*services_.dialogs, this);
}

void TfrmMain::ShowUpdate(QObject*) {
  repaint();
  vn::ShowUpdate(*WebFileInfo, services_, this);
}

void TfrmMain::ShowAbout(QObject*) {
  repaint();
  vn::ShowAbout(services_, makerHost_);
}

void TfrmMain::ShowDisclaim(QObject*) {
  repaint();
  vn::ShowDisclaim();
}

void TfrmMain::mnuInternetWebHomeClick(QObject*) { UrlTarrowby->OpenURL(); }

void TfrmMain::mnuInternetWebApplicationClick(QObject*) { UrlApplication->OpenURL(); }

void TfrmMain::mnuInternetWebFreewareClick(QObject*) { UrlFreeware->OpenURL(); }

void TfrmMain::mnuInternetWebSuggestClick(QObject*) { UrlSuggest->OpenURL(); }

void TfrmMain::mnuInternetEmailSuggestClick(QObject*) { UrlEmailSuggest->OpenURL(); }

void TfrmMain::mnuInternetEmailSupportClick(QObject*) { UrlEmailSupport->OpenURL(); }

}  // namespace vn
