#include "platform/system/Sound.h"

#include "platform/system/Environment.h"
#include "platform/system/private/AlertWave.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryFile>

namespace {

/// Its Qt objects belong to the application, which has to outlive them.
class TSystemSoundOutput : public TSoundOutput {
public:
    bool HasDevice() override { return qApp && !QMediaDevices::audioOutputs().isEmpty(); }

    void PlayFile(std::string_view path) override {
        // Without a device an effect would be playing for ever.
        if (!HasDevice())
            return Beep();
        delete FEffect;
        FEffect = new QSoundEffect(qApp);
        QObject::connect(FEffect, &QSoundEffect::statusChanged, [this] {
            if (FEffect && FEffect->status() == QSoundEffect::Error)
                Beep(); // an alert is heard even when its file is no wave
        });
        const QString file = QString::fromStdString(ResolvePath(path));
        FEffect->setSource(QUrl::fromLocalFile(QDir().absoluteFilePath(file)));
        FEffect->play();
    }

    void PlayBuiltIn() override {
        if (!HasDevice())
            return Beep();
        if (!FBuiltIn || !FBuiltIn->exists()) {
            delete FBuiltIn;
            FBuiltIn = new QTemporaryFile(QDir::temp().filePath("msgsound-XXXXXX.wav"), qApp);
            if (FBuiltIn->open())
                FBuiltIn->write(AlertWave());
            FBuiltIn->close();
        }
        PlayFile(FBuiltIn->fileName().toStdString());
    }

    void Beep() override {
        if (qApp)
            QApplication::beep();
    }

private:
    QPointer<QSoundEffect> FEffect;
    /// An effect plays nothing but files.
    QPointer<QTemporaryFile> FBuiltIn;
};

TSoundOutput* Substitute = nullptr;

} // namespace

TSoundOutput& SoundOutput() {
    static TSystemSoundOutput system;
    return Substitute ? *Substitute : system;
}

void SetSoundOutput(TSoundOutput* output) {
    Substitute = output;
}
