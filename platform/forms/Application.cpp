/*
 * Starts the Qt toolkit, gives it one fixed look and keeps the single application object that
 * Application() hands out. The toolkit starts under a temporary message handler that holds back
 * its messages, so a failed start can report its cause. Afterwards focus changes are posted to
 * FollowFocus, which passes them to the form concerned. Forms are found by walking the object's
 * components, and the destructor closes them before the toolkit goes.
 */
#include "platform/forms/Application.h"

#include "platform/forms/private/MessageQueue.h"
#include "platform/forms/private/Qt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QPainter>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

// Set by the constructor and cleared at the end of the destructor; Application() dereferences it
// unchecked, so it may be called only between the two.
TApplication* Instance = nullptr;

/// An exclamation mark on an amber disc.
QIcon AlertIcon() {
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0xA0, 0x1E));
    painter.drawEllipse(2, 2, 60, 60);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(27, 12, 10, 26, 4, 4);
    painter.drawEllipse(27, 43, 10, 10);
    return picture;
}

void SetLook(QApplication& application) {
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(AlertIcon());
    // Alert colours are chosen for dark text on white, whatever the desktop's theme.
    QPalette palette(ToQColor(clBtnFace));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x78, 0xC8));
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(clBtnFace));
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x8C, 0x8C, 0x8C));
    QApplication::setPalette(palette);

    QFont font(QStringList{"宋体", "WenQuanYi Micro Hei"});
    // A size in pixels keeps the text the same height whatever the desktop's font resolution is.
    font.setPixelSize(12);
    QApplication::setFont(font);

    // The application owns the translator, so it is freed even when the load fails and the
    // toolkit's own texts stay untranslated.
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

/// What the toolkit said while it started, told only if the start fails.
QStringList& StartMessages() {
    static QStringList messages;
    return messages;
}

/// The toolkit ends the process when it cannot open the display, with advice to reinstall: the
/// start says instead what it could not reach, and ends as a failed command does.
void WhileStarting(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        StartMessages().append(message);
        return;
    }
    // The earliest message is preferred because the fatal one comes last and tells only the
    // consequence.
    const QString reason = StartMessages().isEmpty() ? message : StartMessages().front();
    std::fprintf(stderr, "The display %s cannot be opened: %s\n",
                 qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"))
                     .toLocal8Bit()
                     .constData(),
                 reason.toLocal8Bit().constData());
    // Returning would let Qt abort the process after a fatal message. This exit also skips static
    // destructors, which would run on a half-started toolkit.
    std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv) {
    qInstallMessageHandler(WhileStarting);
    auto toolkit = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(nullptr);
    // The default handler is back by now; replaying under WhileStarting would only append the
    // messages to the list again.
    for (const QString& message : std::exchange(StartMessages(), {}))
        qWarning().noquote() << message;
    return toolkit;
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr, "Application"), FQt(StartToolkit(argc, argv)) {
    Instance = this;
    SetLook(*FQt);
    QApplication::setQuitOnLastWindowClosed(false);
    // Validation may open a box, which must not happen in the middle of Qt's own focus change.
    QObject::connect(FQt.get(), &QApplication::focusChanged,
                     [this] { Post([this] { FollowFocus(); }); });
}

TApplication::~TApplication() {
    // Widgets must go while the QApplication exists, and closing forms may still call
    // Application(), so FQt and Instance outlast this step.
    CloseForms();
    FreeKept();
    FQt->disconnect();
    Instance = nullptr;
}

void TApplication::FollowFocus() {
    // The focus is read when the posted call runs, not when the signal came, so only the control
    // that holds it by then counts.
    if (TControl* control = ControlOf(QApplication::focusWidget()))
        if (TForm* form = control->Form(); form && control->Widget()->window()->isActiveWindow())
            form->MoveFocusTo(*control);
}

TForm* TApplication::MainForm() const {
    for (TComponent* component : Components())
        if (auto* form = dynamic_cast<TForm*>(component); form && form->Style() == fsMDIForm)
            return form;
    return nullptr;
}

std::string TApplication::Title() const {
    const TForm* mainForm = MainForm();
    return mainForm ? mainForm->Caption() : "提示";
}

std::vector<TForm*> TApplication::MDIChildren() const {
    std::vector<TForm*> forms;
    for (TComponent* component : Components())
        if (auto* form = dynamic_cast<TForm*>(component))
            if (form->Style() == fsMDIChild && form->Showing())
                forms.push_back(form);
    return forms;
}

void TApplication::ArrangeForms(TArrange how) {
    if (QMdiArea* area = MdiArea())
        how == TArrange::Tile ? area->tileSubWindows() : area->cascadeSubWindows();
}

void TApplication::Run() {
    QApplication::exec();
}

void TApplication::CloseForms() {
    {
        const THandlerScope scope;
        // MDIChildren gives a copy of the list, so a form that closes does not disturb the loop.
        for (TForm* form : MDIChildren())
            form->Close();
    }
    // Runs after the scope above has ended, so that this call's own scope does not count as a
    // running handler and hold back the freeing.
    TMessageQueue::Instance().Deliver();
}

TApplication& Application() {
    return *Instance;
}

void ProcessMessages() {
    QCoreApplication::processEvents();
}
