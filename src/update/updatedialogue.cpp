// The update dialogue of TWebFileInfo: the ReadMe question and window, the save dialog, the
// download progress and the install question. The component's check and transfers stay in
// webfileinfo.cpp; this file holds what the user sees and answers.
#include "update/updatedialogue.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <memory>

#include "platform/httpclient.h"
#include "update/webdialogs.h"
#include "update/webfileinfo.h"

namespace vn {

namespace {

const QString kUpdateAvailable = QStringLiteral("Update Available");
const QString kConnectionError = QStringLiteral("Connection Error");
const QString kDownloadError = QStringLiteral("Download Error");
const QString kInstallUpdate = QStringLiteral("Install Update");

// A ReadMe text is shown as UTF-8 when it is valid UTF-8, else byte for byte.
QString DecodeText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(bytes);
  return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

}  // namespace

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
    // Code from the network runs only when a page that came over https vouches for its digest.
    const QString why = !pagesSecure_ ? QStringLiteral(
                                            "The version information did not come over a secure "
                                            "(https) connection.")
                                      : QStringLiteral("The version information gives no digest for it.");
    services_.messages->Show(owner_, QStringLiteral("Update Not Verified"),
                             QStringLiteral("The update could not be verified, so it was not started.\r%1\r"
                                            "It was saved as %2.")
                                 .arg(why, QDir::toNativeSeparators(downloadTarget_)),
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

TWebDlProgress* TWebFileInfo::CreateProgressDialog(const QString& caption) {
  auto* dialog = new TWebDlProgress(UIFont());
  dialog->lblDownloading->setText(caption);
  dialog->OnCancel = [this] {
    if (httpClient_) httpClient_->Abort();
  };
  return dialog;
}

void TWebFileInfo::DoDownloadProgress(qint64 bytesReceived, qint64 fileSize) {
  // Pieces come hundreds of times a second; the dialog shows a few of them a second, and the
  // last one that came always shows (at the latest one interval later).
  pendingProgress_ = {bytesReceived, fileSize};
  if (progressDialog_ && !progressDialog_->Cancelled()) {
    const bool complete = fileSize > 0 && bytesReceived >= fileSize;
    if (complete || !progressShown_.isValid() || progressShown_.elapsed() >= kProgressIntervalMs) {
      progressTimer_.stop();
      ShowProgress();
    } else if (!progressTimer_.isActive()) {
      progressTimer_.start(static_cast<int>(kProgressIntervalMs - progressShown_.elapsed()));
    }
  }
  if (OnDownloadProgress) OnDownloadProgress(this, bytesReceived, fileSize);
}

void TWebFileInfo::ShowProgress() {
  progressShown_.start();
  if (!progressDialog_ || progressDialog_->Cancelled()) return;
  const auto [bytesReceived, fileSize] = pendingProgress_;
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

}  // namespace vn
