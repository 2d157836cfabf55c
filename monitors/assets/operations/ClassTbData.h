#pragma once

#include <string>
#include <string_view>

/// The way to the front-end machines of the brokers' departments, through the server's relay.
class TTbData {
public:
    /// The front end's answer. A failure is raised without the relay's own markers.
    std::string Relay(std::string_view address, std::string_view command) const;
};

TTbData& GetTbData();
