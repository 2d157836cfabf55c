#pragma once

#include <string_view>

/// The source of all sound in the program, so that tests can put in one that only takes notes.
/// No call waits or raises; a later sound cuts off an earlier one.
class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;

    virtual bool HasDevice() = 0;
    /// A wave file.
    virtual void PlayFile(std::string_view path) = 0;
    /// The alert sound "msgsound".
    virtual void PlayBuiltIn() = 0;
    virtual void Beep() = 0;
};

TSoundOutput& SoundOutput();
/// Null brings the system's output back.
void SetSoundOutput(TSoundOutput* output);
