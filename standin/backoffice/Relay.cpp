/*
 * Picks a fixed reply by comparing the address text; an address that matches neither sample ends
 * in an EServerError carrying NetworkError.
 */
#include "standin/backoffice/Relay.h"

namespace {

constexpr int NetworkError = 9999;

} // namespace

TSqlResult AnswerAsFrontEnd(std::string_view address) {
    if (address == "192.0.2.11")
        return {{"Response"}, {{"A|405|Y|查询成功|"}}};
    if (address == "192.0.2.12")
        return {{"Response"}, {{"A|405|N|柜台系统尚未开工|"}}};
    throw EServerError(NetworkError, Concat("A|net|N|连接前置机", address, "超时|over"));
}
