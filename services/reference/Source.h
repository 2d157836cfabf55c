#pragma once

/// Which objects a list offers.
enum class TSource {
    Active, ///< those in use: the server's views
    All,    ///< frozen and closed ones too: its base tables
};
