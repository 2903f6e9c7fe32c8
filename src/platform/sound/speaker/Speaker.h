#pragma once

class QIODevice;
class QObject;

/// The one entry of the speaker module. It is a module of its own, loaded on first use, because Qt Multimedia and
/// the libraries under it would otherwise lengthen every start. See Device::openSpeaker().
extern "C" QObject *newSpeaker(QIODevice *source, int sampleRate);
