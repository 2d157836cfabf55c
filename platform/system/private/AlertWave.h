#pragma once

#include <QByteArray>

/// The sound "msgsound" as the bytes of a wave file: a rising chime of two notes.
QByteArray AlertWave();
