// TWebFileInfo: version check, ReadMe, download and start of an update.
#include "update/webfileinfo.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <memory>

#include "platform/httpclient.h"
#include "update/webdialogs.h"

namespace vn {

namespace {

const QString kUpdateAvailable = QStringLiteral("Update Available");
const QString kConnectionError = QStringLiteral("Connection Error");
const QString kDownloadError = QStringLiteral("Download Error");
const QString kInstallUpdate = QStringLiteral("Install Update");

QString FromPage(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// Receives a download into a temporary file beside the target and hashes what it writes; only
// Commit() puts the file under the target's name, so no truncated update is ever left there.
class DownloadSink : public QIODevice {
 public:
  explicit DownloadSink(const QString& target) : file_(target) { file_.setDirectWriteFallback(false); }
  bool Open() {
    if (!file_.open(QIODevice::WriteOnly)) return false;
    return QIODevice::open(QIODevice::WriteOnly);
  }
  QString FileError() const { return file_.errorString(); }
  QString Sha256() const { return QString::fromLatin1(hash_.result().toHex()); }
  bool Commit() { return file_.commit(); }
  void Discard() { file_.cancelWriting(); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    const qint64 written = file_.write(data, size);
    if (written > 0) hash_.addData(QByteArrayView(data, written));
    if (written != size) setErrorString(file_.errorString());
    return written;
  }

 private:
  QSaveFile file_;
  QCryptographicHash hash_{QCryptographicHash::Sha256};
};

// Frees the wait window when a check ends by any route, an exception included.
struct WaitFormReleaser {
  QPointer<TWaitForm>& form;
  ~WaitFormReleaser() {
    delete form.data();
    form = nullptr;
  }
};

// A ReadMe text is shown as UTF-8 when it is valid UTF-8, else byte for byte.
QString DecodeText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

}  // namespace

TWebFileInfo::TWebFileInfo(const Services& services, QWidget* owner) : services_(services), owner_(owner) {}

TWebFileInfo::~TWebFileInfo() {
  if (TApplication::Instance().OnException() == this) UnhookExceptions();
  if (httpClient_) httpClient_->Cancel();
}

void TWebFileInfo::SetActive(bool value) {
  if (!value) active_ = false;
}

void TWebFileInfo::SetHomeURL(const QString& url) {
  const bool http = url.size() > 6 && url.left(7).compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0;
  const bool https =
      url.size() > 7 && url.left(8).compare(QLatin1String("https://"), Qt::CaseInsensitive) == 0;
  if (!http && !https) return;
  homeUrl_ = url;
  active_ = false;
}

QFont TWebFileInfo::UIFont() {
  if (UIOwnerFont && owner_) uiFont_ = owner_->font();
  return uiFont_;
}

void TWebFileInfo::SetUIFont(const QFont& font) {
  uiFont_ = font;
  UIOwnerFont = false;
}

QString TWebFileInfo::ProductName() const { return FromPage(values_.ProductName); }
QString TWebFileInfo::ProductVersion() const { return FromPage(values_.ProductVersion); }
QString TWebFileInfo::ProductDateStr() const { return FromPage(values_.ProductDateStr); }
QString TWebFileInfo::ProductAuthor() const { return FromPage(values_.ProductAuthor); }
QString TWebFileInfo::ProductAuthorEMail() const { return FromPage(values_.ProductAuthorEMail); }
QString TWebFileInfo::DownloadURL() const { return FromPage(values_.DownloadURL); }
QString TWebFileInfo::ProductReadMe() const { return FromPage(values_.ProductReadMe); }
QString TWebFileInfo::ProductReadMeExt() const { return FromPage(values_.ProductReadMeExt); }
QString TWebFileInfo::RunParams() const { return FromPage(values_.RunParams); }
QString TWebFileInfo::ProductSha256() const { return FromPage(values_.ProductSha256); }

QDate TWebFileInfo::ProductDate() const {
  if (values_.ProductDate == 0) return {};
  const CivilDate d = DayNumberToDate(values_.ProductDate);
  return QDate(d.year, d.month, d.day);
}

void TWebFileInfo::AddCaCertificate(const QSslCertificate& certificate) {
  Client().AddCaCertificate(certificate);
}

bool TWebFileInfo::IsNewerVersion() const {
  return vn::IsNewerVersion(CurrentVersion.toLatin1().toStdString(), values_.ProductVersion, VersionFormat);
}

THttpCli& TWebFileInfo::Client() {
  if (!httpClient_) {
    httpClient_ = new THttpCli(this);
    httpClient_->OnRequestDone = [this](int error) { RequestDone(error); };
  }
  return *httpClient_;
}

void TWebFileInfo::PrepareRequest(const QString& url, QIODevice* stream, qint64 maxBytes, int deadlineMs) {
  THttpCli& client = Client();
  if (!ProxyHost.isEmpty()) {
    client.Proxy = ProxyHost;
    client.ProxyPort = QString::number(ProxyPort);
  } else {
    client.Proxy.clear();
    client.ProxyPort = QStringLiteral("80");
  }
  client.URL = url;
  client.RcvdStream = stream;
  client.MaxBodyBytes = maxBytes;
  client.InactivityTimeoutMs = InactivityTimeoutMs;
  client.DeadlineMs = deadlineMs;
  client.OnDocData = nullptr;
  lastError_.clear();
  interrupted_ = false;
}

void TWebFileInfo::WaitFor(QDialog* window) {
  if (!httpClient_ || !httpClient_->Busy()) return;
  if (window && !window->isVisible()) {
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
  }
  QEventLoop loop;
  waitLoop_ = &loop;
  loop.exec();
  waitLoop_ = nullptr;
  // The end of the request closes the window, as a modal result would; a redirect shows it again.
  if (window) window->hide();
  if (httpClient_->Busy()) {
    // The loop was left for another reason (the program is ending): the request ends here.
    httpClient_->Cancel();
    if (lastError_.isEmpty()) lastError_ = httpClient_->ReasonPhrase();
  }
}

void TWebFileInfo::RequestDone(int error) {
  lastError_ = error != 0 ? httpClient_->ReasonPhrase() : QString();
  if (waitForm_) waitForm_->setResult(QDialog::Accepted);
  if (progressDialog_)
    progressDialog_->setResult(progressDialog_->Cancelled() ? QDialog::Rejected : QDialog::Accepted);
  if (waitLoop_) waitLoop_->quit();
}

bool TWebFileInfo::RequestFailed() {
  if (interrupted_) return true;
  if (httpClient_->StatusCode() > 200) {
    lastError_ = httpClient_->ReasonPhrase();
    return true;
  }
  return !lastError_.isEmpty();
}

void TWebFileInfo::StatusWindow(int status) {
  services_.messages->Show(owner_, TApplication::Instance().Title(), QString::number(status), MsgIcon::None,
                           MsgButtons::Ok);
}

TWaitForm* TWebFileInfo::CreateWaitForm(const QString& text) { return new TWaitForm(text, UIFont()); }

bool TWebFileInfo::GetInfo() {
  if (active_) return true;
  if (homeUrl_.isEmpty()) {
    services_.messages->Show(
        owner_, QStringLiteral("Missing Home URL"),
        QStringLiteral("Can not retrieve version information\rbecause no home url was provided."),
        MsgIcon::Warning, MsgButtons::Ok);
    return false;
  }
  if (tags_.AllEmpty()) {
    services_.messages->Show(
        owner_, QStringLiteral("Missing Tag Information"),
        QStringLiteral("Can not retrieve version information\rbecause no tag information was provided."),
        MsgIcon::Warning, MsgButtons::Ok);
    return false;
  }
  HookExceptions();
  WaitFormReleaser releaser{waitForm_};
  // One wait window for the whole chain of pages; each redirect names the page read instead.
  for (int page = 1;; ++page) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QString url = values_.RedirectURL.empty() ? homeUrl_ : FromPage(values_.RedirectURL);
    PrepareRequest(url, &buffer, MaxPageBytes, DeadlineMs);
    httpClient_->GetASync();
    if (!waitForm_) waitForm_ = CreateWaitForm(QStringLiteral("Checking For Update..."));
    WaitFor(waitForm_);
    httpClient_->RcvdStream = nullptr;
    const bool interrupted = interrupted_;
    const bool failed = RequestFailed();
    if (failed && !interrupted) StatusWindow(httpClient_->StatusCode());

    values_ = TWfiValues{};
    downloadFileName_.clear();
    active_ = false;
    if (failed) return false;

    ParsePage(tags_, SplitPageLines(std::string_view(buffer.data().constData(), buffer.data().size())),
              DateFormat, values_);
    const QString download = DownloadURL();
    downloadFileName_ = download.mid(download.lastIndexOf(QLatin1Char('/')) + 1).left(1000);
    if (values_.RedirectURL.empty()) {
      active_ = true;
      return true;
    }
    if (page >= MaxRedirectPages) {
      values_ = TWfiValues{};
      downloadFileName_.clear();
      lastError_ =
          QStringLiteral("The version pages redirect in a chain longer than %1 pages").arg(MaxRedirectPages);
      return false;
    }
  }
}

void TWebFileInfo::HookExceptions() {
  TApplication& app = TApplication::Instance();
  if (app.OnException() == this) return;
  savedOnException_ = app.OnException();
  app.SetOnException(this);
}

void TWebFileInfo::UnhookExceptions() {
  TApplication::Instance().SetOnException(savedOnException_);
  savedOnException_ = nullptr;
}

void TWebFileInfo::HandleException(QObject* sender, std::exception_ptr e) {
  QString message;
  bool http = false;
  try {
    std::rethrow_exception(e);
  } catch (const EHttpException& x) {
    http = true;
    message = QString::fromUtf8(x.what());
  } catch (...) {
  }
  if (http)
    HandleHttpException(message);
  else if (savedOnException_)
    savedOnException_->HandleException(sender, e);
}

void TWebFileInfo::HandleHttpException(const QString& message) {
  lastError_ = message;
  interrupted_ = true;
  for (QDialog* window :
       {static_cast<QDialog*>(waitForm_.data()), static_cast<QDialog*>(progressDialog_.data())}) {
    if (!window) continue;
    window->setResult(QDialog::Rejected);
    window->hide();
    window->deleteLater();
  }
  waitForm_ = nullptr;
  progressDialog_ = nullptr;
  if (httpClient_) {
    httpClient_->Cancel();  // detaches the receive stream; its owner discards what it holds
    httpClient_->OnDocData = nullptr;
  }
  if (waitLoop_) waitLoop_->quit();
  UnhookExceptions();
  services_.messages->Show(
      owner_, QStringLiteral("Exception"),
      QStringLiteral("Error retrieving update information.\rException: %1.").arg(message), MsgIcon::Warning,
      MsgButtons::Ok);
}

bool TWebFileInfo::ExecuteUpdate() {
  const QString versions = QStringLiteral("Current version is %1.\rVersion %2 is available.\r");
  if (!GetInfo()) {
    services_.messages->Show(
        owner_, kConnectionError,
        lastError_.isEmpty()
            ? QStringLiteral("Could not retrieve version information from the Internet.\rError unknown.")
            : QStringLiteral("Could not retrieve version information from the Internet.\rError: \"%1.\"")
                  .arg(lastError_),
        MsgIcon::Warning, MsgButtons::Ok);
    return false;
  }
  if (!IsNewerVersion()) {
    services_.messages->Show(owner_, QStringLiteral("No Update Found"),
                             QStringLiteral("There is no update available."), MsgIcon::Information,
                             MsgButtons::Ok);
    return false;
  }
  if (options_ & wfioDisplayReadMe) ShowReadMe(true);
  if (services_.messages->Show(
          owner_, kUpdateAvailable,
          versions.arg(CurrentVersion, ProductVersion()) + QStringLiteral("Download the update?"),
          MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
    return false;

  SaveFileRequest request;
  request.proposedName = downloadFileName_;
  request.filters = {QStringLiteral("Application (*.EXE)|*.EXE"), QStringLiteral("Zipped File|*.ZIP"),
                     QStringLiteral("All Files (*.*)|*.*")};
  request.selectedFilter = 0;
  const SaveFileAnswer answer = services_.dialogs->GetSaveFileName(owner_, request);
  if (!answer.accepted) return false;
  QString path = answer.path;
  const QString name = QFileInfo(path).fileName();
  if (!name.contains(QLatin1Char('.'))) {
    if (answer.selectedFilter == 0) path += QStringLiteral(".EXE");
    if (answer.selectedFilter == 1) path += QStringLiteral(".ZIP");
  }

  if (!DownloadUpdate(path)) {
    services_.messages->Show(
        owner_, kDownloadError,
        lastError_.isEmpty()
            ? QStringLiteral("Error occurred while downloading update.\rError unknown.")
            : QStringLiteral("Error occurred while downloading update.\rError: \"%1.\"").arg(lastError_),
        MsgIcon::Warning, MsgButtons::Ok);
    return false;
  }
  if (!(options_ & wfioRunUpdate)) return true;
  if (!verified_) {
    // Code from the network runs only when the page vouches for its digest.
    services_.messages->Show(owner_, QStringLiteral("Update Not Verified"),
                             QStringLiteral("The update could not be verified, so it was not started.\r"
                                            "It was saved as %1.")
                                 .arg(QDir::toNativeSeparators(downloadTarget_)),
                             MsgIcon::Warning, MsgButtons::Ok);
    return true;
  }
  const bool exit = options_ & wfioExitDuringUpdate;
  const QString question = exit
                               ? QStringLiteral("Do you want to install the update now?\rThis will close %1.")
                                     .arg(TApplication::Instance().Title())
                               : QStringLiteral("Do you want to install the update now?");
  if (services_.messages->Show(owner_, kInstallUpdate, question, MsgIcon::Question, MsgButtons::YesNo) !=
      MsgResult::Yes)
    return true;
  QFile::setPermissions(downloadTarget_, QFile::permissions(downloadTarget_) | QFileDevice::ExeOwner);
  if (services_.shell->StartProgram(downloadTarget_, QProcess::splitCommand(RunParams()))) {
    if (exit) {
      if (OnBeforeTerminate) OnBeforeTerminate();
      TApplication::Instance().Terminate();
    }
    return true;
  }
  services_.messages->Show(owner_, QStringLiteral("Error"), QStringLiteral("Can not start program."),
                           MsgIcon::Warning, MsgButtons::Ok);
  return true;
}

QString TWebFileInfo::ReadMeTarget(const QString& url) {
  // The name comes from the network: keep only a plain name, in a folder nobody else can write.
  QString name = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
  name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
  name.removeIf([](QChar c) { return c.unicode() < 0x20 || c == QLatin1Char(':'); });
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
    name = QStringLiteral("ReadMe");
  QTemporaryDir folder(services_.shell->TempFolder() + QStringLiteral("varnello-readme-XXXXXX"));
  if (!folder.isValid()) return {};
  folder.setAutoRemove(false);
  return folder.filePath(name);
}

bool TWebFileInfo::ShowReadMe(bool ask) {
  if (!active_ && !GetInfo()) return false;
  if (values_.ProductReadMe.empty() && values_.ProductReadMeExt.empty()) return false;
  if (ask && services_.messages->Show(owner_, kUpdateAvailable,
                                      QStringLiteral("Current version is %1.\rVersion %2 is available.\r")
                                              .arg(CurrentVersion, ProductVersion()) +
                                          QStringLiteral("Would you like to view the ReadMe file?"),
                                      MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
    return false;
  if (!values_.ProductReadMeExt.empty()) {
    const QString target = ReadMeTarget(ProductReadMeExt());
    if (!target.isEmpty() && DownloadFile(ProductReadMeExt(), target, QStringLiteral("Downloading ReadMe")) &&
        services_.shell->OpenFile(target))
      return true;
    services_.messages->Show(owner_, QStringLiteral("Error"), QStringLiteral("Can not start program."),
                             MsgIcon::Warning, MsgButtons::Ok);
  }
  if (values_.ProductReadMe.empty()) return true;
  std::unique_ptr<QDialog> form(CreateReadMeForm());
  if (form) form->exec();
  return true;
}

QDialog* TWebFileInfo::CreateReadMeForm() {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  PrepareRequest(ProductReadMe(), &buffer, MaxReadMeBytes, DeadlineMs);
  httpClient_->GetASync();
  {
    WaitFormReleaser releaser{waitForm_};
    waitForm_ = CreateWaitForm(QStringLiteral("Retrieving ReadMe..."));
    WaitFor(waitForm_);
  }
  httpClient_->RcvdStream = nullptr;
  if (RequestFailed()) return nullptr;

  const QFont font = UIFont();
  auto* form = new QDialog(
      nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  form->setWindowTitle(QStringLiteral("Read Me"));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize area = screen ? screen->geometry().size() : QSize(800, 600);
  const int width = area.width() * 4 / 5;
  const int height = area.height() * 4 / 5;
  form->setFixedSize(width, height);
  form->setFont(font);
  auto* text = new QPlainTextEdit(form);
  text->setObjectName(QStringLiteral("memReadMe"));
  text->setAccessibleName(QStringLiteral("Read Me"));
  text->setGeometry(10, 10, width - 25, height - 80);
  text->setFont(font);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setPlainText(DecodeText(buffer.data()));
  auto* ok = new QPushButton(QStringLiteral("&Ok"), form);
  ok->setObjectName(QStringLiteral("btnOk"));
  ok->setGeometry(width / 2 - 34, height - 56, 68, 22);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, form, &QDialog::accept);
  return form;
}

bool TWebFileInfo::DownloadUpdate(const QString& path) {
  if (!active_ && !GetInfo()) return false;
  downloadTarget_ =
      path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')) ? path + downloadFileName_ : path;
  verified_ = false;
  const QString digest = ProductSha256().trimmed();
  if (!DownloadFile(DownloadURL(), downloadTarget_, QStringLiteral("Downloading Update"), digest))
    return false;
  verified_ = !digest.isEmpty();
  return true;
}

TWebDlProgress* TWebFileInfo::CreateProgressDialog(const QString& caption) {
  auto* dialog = new TWebDlProgress(UIFont());
  dialog->lblDownloading->setText(caption);
  dialog->OnCancel = [this] {
    if (httpClient_) httpClient_->Abort();
  };
  return dialog;
}

bool TWebFileInfo::DownloadFile(const QString& url, const QString& target, const QString& caption,
                                const QString& expectedSha256) {
  lastError_.clear();
  DownloadSink sink(target);
  if (!sink.Open())
    throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(target), sink.FileError())
                            .toStdString());
  PrepareRequest(url, &sink, 0, 0);
  httpClient_->OnDocData = [this] { HttpDocData(); };
  httpClient_->GetASync();
  progressDialog_ = CreateProgressDialog(caption);
  WaitFor(progressDialog_);
  httpClient_->OnDocData = nullptr;
  httpClient_->RcvdStream = nullptr;
  delete progressDialog_.data();
  progressDialog_ = nullptr;

  bool ok = !RequestFailed();
  if (ok && !expectedSha256.isEmpty() && sink.Sha256().compare(expectedSha256, Qt::CaseInsensitive) != 0) {
    ok = false;
    lastError_ = QStringLiteral("The downloaded file does not match its SHA-256 digest and was removed");
  }
  if (ok && !sink.Commit()) {
    ok = false;
    lastError_ =
        QStringLiteral("Cannot save \"%1\": %2").arg(QDir::toNativeSeparators(target), sink.FileError());
  }
  if (!ok) sink.Discard();
  return ok;
}

void TWebFileInfo::HttpDocData() {
  DoDownloadProgress(httpClient_->RcvdCount(), httpClient_->ContentLength());
}

void TWebFileInfo::DoDownloadProgress(qint64 bytesReceived, qint64 fileSize) {
  if (progressDialog_ && !progressDialog_->Cancelled()) {
    if (fileSize > 0) {
      const qint64 percent = bytesReceived * 100 / fileSize;
      progressDialog_->lblProgress->setText(
          QStringLiteral("%1 of %2 bytes received.")
              .arg(FormatThousands(bytesReceived), FormatThousands(fileSize)));
      if (percent > progressDialog_->pbarProgress->value())
        progressDialog_->pbarProgress->setValue(static_cast<int>(qMin<qint64>(percent, 100)));
    } else {
      // No announced size: the count alone, and the bar stays where it is.
      progressDialog_->lblProgress->setText(
          QStringLiteral("%1 bytes received.").arg(FormatThousands(bytesReceived)));
    }
  }
  if (OnDownloadProgress) OnDownloadProgress(this, bytesReceived, fileSize);
}

}  // namespace vn
