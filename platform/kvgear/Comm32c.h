#pragma once

#include <cstddef>
#include <cstdint>

/// The host's communication client. A request is a Put followed by a Get, which leaves the
/// outcome in the public fields until the next one.
class TCommClient {
public:
    static constexpr std::int32_t ClientFailed = -1;

    virtual ~TCommClient() = default;

    virtual void Put(std::uint16_t destination, std::uint16_t funcNo, const char* bytes,
                     std::int32_t length, std::int32_t flag) = 0;
    virtual void Put(std::uint16_t destination, std::uint16_t funcNo, std::int32_t longFuncNo,
                     const char* bytes, std::int32_t length, std::int32_t flag) = 0;
    virtual void Get(std::int32_t timeout) = 0;

    std::byte HostFields[60]{};
    std::int32_t ReplyFuncNo = 0;
    /// 0: success. Above 0: the reply carries the server's error. Or ClientFailed.
    std::int32_t ErrorCode = 0;
    /// The reply packet; after ClientFailed the client's zero-terminated GBK message.
    const char* Data = nullptr;
    std::int32_t DataLength = 0;
};
