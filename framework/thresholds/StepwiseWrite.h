#pragma once

// For thresholds that the server takes in several requests, each a transaction of its own.

#include <exception>
#include <functional>

/// Whether the server refused the request, which then changed nothing: its transaction was undone.
/// Any other failure may have come after the server had carried it out.
bool IsRefusal(const std::exception& failure);

/// Runs a delete of a set. A refusal where nothing is stored, as `holdsNone` tells, has failed at
/// nothing, for the server may refuse to delete what is not there.
void DeleteWhereStored(const std::function<void()>& erase, const std::function<bool()>& holdsNone);

/// The requests of one write, sent one after the other.
class TWriteSteps {
public:
    /// Sends one request. One that the server refused has changed nothing; one whose reply was
    /// lost, or that failed on the way, may have been carried out all the same.
    void Send(const std::function<void()>& request);
    /// Whether what is stored may differ from what was stored before the first request.
    bool MayHaveChanged() const { return FMayHaveChanged; }

private:
    bool FMayHaveChanged = false;
};

/// Runs `write`. When it raises after something may have changed, `putBack` restores what was
/// stored before it began, and the failure is raised again; when the putting back fails too, the
/// failure says so as well.
void WriteOrPutBack(const std::function<void(TWriteSteps&)>& write,
                    const std::function<void()>& putBack);
