// Feeds the AMF reader any bytes; a packet that it reads must survive being written and read again.

#include "platform/net/Amf.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto messages = Amf::readPacket(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!messages || messages->isEmpty())
        return 0;
    const auto again = Amf::readPacket(Amf::writePacket(messages->first()));
    if (!again || again->size() != 1)
        std::abort(); // what the reader accepts, the writer must be able to say
    return 0;
}
