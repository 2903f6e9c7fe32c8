/*
 * Writes and reads packets in AMF, the binary format of Flash remoting. A packet frames its
 * headers and messages with plain numbers and short texts, while each body starts as AMF 0 and may
 * switch to AMF 3. Writer sends all values as AMF 3 and never as references. Reader accepts both
 * formats and resolves references through tables that it fills as it goes; where it meets
 * something wrong it throws Damaged, which readPacket() turns into an empty result.
 */
#include "platform/net/Amf.h"

#include <QDataStream>
#include <QtEndian>

namespace {

constexpr quint16 Amf3Version = 3;

// The values are the bytes on the wire. A marker that is not listed makes the reader give up.
enum class Amf0 : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Xml = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

// Numbered by position, so the order is part of the format: Array is 9 and ByteArray 12.
enum class Amf3 : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
};

// The low bits of the number that opens an AMF 3 text, array or object.
constexpr quint32 IsInline = 1; // else the rest is the index of an earlier one
// An object's head carries four flags with the member count above them: 35 is 32 + 2 + 1, an
// inline object with inline traits and 35 >> 4 = 2 named members.
constexpr quint32 HasInlineTraits = 2;
constexpr quint32 IsExternalizable = 4;
constexpr quint32 IsDynamic = 8;

constexpr qint32 IntegerLimit = 1 << 28; // integers have 29 bits, with the sign

class Writer
{
public:
    // Declared before m_stream, which writes into it through a pointer.
    QByteArray bytes;

    template<class Number>
    void put(Number number)
    {
        m_stream << number;
    }
    // Writes the bytes alone; the stream's own operator would put a length before them.
    void putRaw(const QByteArray &data) { m_stream.writeRawData(data.data(), int(data.size())); }

    void putShortText(const QString &text)
    {
        // The length counts UTF-8 bytes, not characters, and has 16 bits, so a text must fit in
        // 65535 bytes.
        put(quint16(text.toUtf8().size()));
        putRaw(text.toUtf8());
    }

    void putValue(const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            return put(Amf3::Null);
        case QMetaType::Bool:
            return put(value.toBool() ? Amf3::True : Amf3::False);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            // Integers pass through a double too, so 64-bit ones are exact only up to 2^53.
            return putNumber(value.toDouble());
        case QMetaType::QVariantList:
            return putArray(value.toList());
        case QMetaType::QVariantMap:
            return putRecord(value.toMap());
        default:
            put(Amf3::String);
            // Other types go as whatever text QVariant makes of them.
            return putText(value.toString());
        }
    }

private:
    void putNumber(double number)
    {
        // The range is checked before the cast, which is undefined for a double that does not fit.
        // 5.0 goes as an integer, 5.5 and 268435456 as doubles.
        if (number >= -IntegerLimit && number < IntegerLimit && number == qint32(number)) {
            put(Amf3::Integer);
            // The remainder folds a negative number into 29 bits: -1 becomes 536870911.
            putU29(quint32(qint32(number)) % (2 * IntegerLimit));
        } else {
            put(Amf3::Double);
            put(number);
        }
    }

    void putArray(const QVariantList &values)
    {
        put(Amf3::Array);
        // Three values give the head 3 << 1 | 1 = 7.
        putU29(quint32(values.size()) << 1 | IsInline);
        putText({}); // no named members
        for (const QVariant &value : values)
            putValue(value);
    }

    void putRecord(const QVariantMap &members)
    {
        put(Amf3::Object);
        // The head is 11, with a count of 0 in its upper bits: all members are dynamic, written as
        // pairs of name and value. An empty name ends them, so no key may be empty.
        putU29(IsInline | HasInlineTraits | IsDynamic);
        putText({}); // no class
        for (const auto &[name, value] : members.asKeyValueRange()) {
            putText(name);
            putValue(value);
        }
        putText({});
    }

    void putText(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        // "abc" is written as 7 and three bytes, the empty text as a single 1.
        putU29(quint32(utf8.size()) << 1 | IsInline);
        putRaw(utf8);
    }

    /// Seven bits a byte, the high bit saying that more follow; a fourth byte has all eight.
    void putU29(quint32 number)
    {
        // 300 takes two bytes, 0x82 and 0x2C. From 2^21 on all four are written, even when the
        // first carries only zeros: 2^21 itself is 0x80 0xC0 0x80 0x00. Without that first byte
        // the reader would not take the last one as eight bits.
        const int lastBits = number < 1 << 21 ? 7 : 8;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (number >> shift != 0 || lastBits == 8)
                put(quint8(number >> shift | 0x80));
        }
        put(quint8(number % (1 << lastBits)));
    }

    QDataStream m_stream{&bytes, QDataStream::WriteOnly};
};

struct Damaged
{
};

/// Throws Damaged. It reserves nothing on the word of a length field.
class Reader
{
public:
    // Holds only a view, so the bytes must outlive the reader.
    explicit Reader(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }

    template<class Number>
    Number take()
    {
        return qFromBigEndian<Number>(takeRaw(sizeof(Number)).data());
    }
    QString takeShortText() { return QString::fromUtf8(takeRaw(take<quint16>())); }

    /// The value of one header or message. References do not reach from one into another.
    QVariant takeBody()
    {
        take<quint32>(); // its length, which a sender may leave unknown
        // The tables start empty for each body, but m_valueCount runs on, so the limit on values
        // holds for the whole packet.
        m_texts.clear();
        m_traits.clear();
        m_amf0Objects.clear();
        m_amf3Objects.clear();
        return takeAmf0(0);
    }

private:
    // Values nest by recursion, so this bounds the stack that a packet can use.
    static constexpr int MaxDepth = 32;
    static constexpr qsizetype MaxValues = 10'000;

    struct Traits
    {
        QStringList members;
        bool isDynamic = false;
    };
    struct Object
    {
        QVariant value; ///< null while it is being read, so a cycle ends there
        // The values inside it, nested ones included, which recall() charges again for each
        // reference.
        qsizetype valueCount = 0;
    };

    QByteArrayView takeRaw(qsizetype size)
    {
        // Checked before anything is copied, so a length beyond the end of the packet costs
        // nothing.
        if (size > m_rest.size())
            throw Damaged();
        return std::exchange(m_rest, m_rest.sliced(size)).first(size);
    }

    quint32 takeU29()
    {
        quint32 number = 0;
        // Undoes putU29(): 0x82 0x2C gives 2 << 7 | 44 = 300. After three bytes that announce
        // more, the fourth counts with all eight bits.
        for (int i = 0; i < 3; ++i) {
            const auto byte = take<quint8>();
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return number;
        }
        return number << 8 | take<quint8>();
    }

    void count(qsizetype values, int depth = 0)
    {
        m_valueCount += values;
        if (m_valueCount > MaxValues || depth > MaxDepth)
            throw Damaged();
    }

    template<class Entry>
    static Entry earlier(const QList<Entry> &table, quint32 index)
    {
        // Returns a copy, as the table may grow and move its entries while the caller goes on.
        return index < table.size() ? table[index] : throw Damaged();
    }

    /// A reference counts as all that it stands for, or a few bytes could unfold without bounds.
    QVariant recall(const QList<Object> &table, quint32 index)
    {
        const Object object = earlier(table, index);
        // A list of 100 numbers costs 100 again with each reference to it, on top of the reference
        // itself.
        count(object.valueCount);
        return object.value;
    }

    QVariant remember(QList<Object> &table, const std::function<QVariant()> &read)
    {
        // The entry is taken before the content is read, because objects are numbered in the order
        // in which they open: the outer one is 0 and the first one inside it 1. It is filled by
        // index, since nested objects can move the table's memory.
        const qsizetype index = table.size();
        const qsizetype countBefore = m_valueCount;
        table.emplace_back();
        QVariant value = read();
        table[index] = {value, m_valueCount - countBefore};
        return value;
    }

    QVariant takeAmf0(int depth)
    {
        count(1, depth);
        const auto takeRecord = [&] { return takeAmf0Record(depth + 1); };
        switch (Amf0(take<quint8>())) {
        case Amf0::Number:
            return take<double>();
        case Amf0::Boolean:
            return take<quint8>() != 0;
        case Amf0::String:
            return takeShortText();
        case Amf0::LongString:
        case Amf0::Xml:
            return QString::fromUtf8(takeRaw(take<quint32>()));
        case Amf0::Null:
        case Amf0::Undefined:
            return {};
        case Amf0::Date: {
            const auto milliseconds = take<double>();
            take<qint16>(); // the time zone, which is unused
            // A date comes out as a plain number, here and in AMF 3.
            return milliseconds;
        }
        case Amf0::Reference:
            return recall(m_amf0Objects, take<quint16>());
        case Amf0::Object:
            return remember(m_amf0Objects, takeRecord);
        case Amf0::TypedObject:
            takeShortText();
            return remember(m_amf0Objects, takeRecord);
        case Amf0::EcmaArray:
            // The announced count is not needed, as the members run up to an end marker.
            take<quint32>();
            return remember(m_amf0Objects, takeRecord);
        case Amf0::StrictArray:
            return remember(m_amf0Objects, [&] { return takeList(take<quint32>(), &Reader::takeAmf0, depth + 1); });
        case Amf0::SwitchToAmf3:
            return takeAmf3(depth);
        default:
            throw Damaged();
        }
    }

    QVariantMap takeAmf0Record(int depth)
    {
        QVariantMap members;
        for (QString name = takeShortText(); !name.isEmpty(); name = takeShortText())
            members.insert(name, takeAmf0(depth));
        // An empty name must be followed by the end marker. Where a name occurs twice, the later
        // value wins.
        return Amf0(take<quint8>()) == Amf0::ObjectEnd ? members : throw Damaged();
    }

    QVariantList takeList(quint32 size, QVariant (Reader::*takeValue)(int), int depth)
    {
        QVariantList values;
        // Each value takes at least one byte and is counted, so a huge size ends in Damaged and
        // not in a huge list.
        while (values.size() < size)
            values.append((this->*takeValue)(depth));
        return values;
    }

    QVariant takeAmf3(int depth)
    {
        count(1, depth);
        switch (const auto type = Amf3(take<quint8>())) {
        case Amf3::Undefined:
        case Amf3::Null:
            return {};
        case Amf3::False:
        case Amf3::True:
            return type == Amf3::True;
        case Amf3::Integer: {
            const auto number = qint32(takeU29());
            // The upper half of the 29 bits is negative: 536870911 - 536870912 = -1.
            return number < IntegerLimit ? number : number - 2 * IntegerLimit;
        }
        case Amf3::Double:
            return take<double>();
        case Amf3::String:
            return takeText();
        default:
            // All remaining types open with a number whose lowest bit tells new content from a
            // reference, and they share one table of objects.
            const quint32 head = takeU29();
            if (!(head & IsInline))
                return recall(m_amf3Objects, head >> 1);
            return remember(m_amf3Objects, [&] { return takeAmf3Object(type, head, depth + 1); });
        }
    }

    QVariant takeAmf3Object(Amf3 type, quint32 head, int depth)
    {
        QVariantMap members;
        switch (type) {
        case Amf3::XmlDocument:
        case Amf3::Xml:
            // What is left of the head is a length in bytes here and for a byte array, but a
            // number of values for an array.
            return QString::fromUtf8(takeRaw(head >> 1));
        case Amf3::ByteArray:
            return takeRaw(head >> 1).toByteArray();
        case Amf3::Date:
            return take<double>();
        case Amf3::Array: {
            takeNamedMembers(members, depth);
            const QVariantList values = takeList(head >> 1, &Reader::takeAmf3, depth);
            if (members.isEmpty())
                return values;
            // A list cannot hold names, so a mixed array becomes a map: the values 5 and 6 go in
            // under "0" and "1", beside the named members.
            for (qsizetype i = 0; i < values.size(); ++i)
                members.insert(QString::number(i), values[i]);
            return members;
        }
        case Amf3::Object: {
            // The traits give the names once; the values follow in the same order without names.
            const Traits traits = takeTraits(head);
            for (const QString &name : traits.members)
                members.insert(name, takeAmf3(depth));
            if (traits.isDynamic)
                takeNamedMembers(members, depth);
            return members;
        }
        default:
            throw Damaged();
        }
    }

    Traits takeTraits(quint32 head)
    {
        if (!(head & HasInlineTraits))
            return earlier(m_traits, head >> 2);
        if (head & IsExternalizable)
            throw Damaged(); // only its own class can read such an object
        takeText();          // the class
        const quint32 memberCount = head >> 4;
        // Charged before the names are read, so a large count fails at once.
        count(memberCount);
        Traits traits{.isDynamic = (head & IsDynamic) != 0};
        while (traits.members.size() < memberCount) {
            traits.members << takeText();
            if (traits.members.last().isEmpty())
                throw Damaged(); // a member of a class has a name; an empty one would end a record's members
        }
        return m_traits.emplace_back(traits);
    }

    void takeNamedMembers(QVariantMap &members, int depth)
    {
        for (QString name = takeText(); !name.isEmpty(); name = takeText())
            members.insert(name, takeAmf3(depth));
    }

    QString takeText()
    {
        const quint32 head = takeU29();
        if (!(head & IsInline))
            return earlier(m_texts, head >> 1);
        const QByteArrayView utf8 = takeRaw(head >> 1);
        // An empty text takes no place in the table, or the index of each later one would be off
        // by one. Names, class names and values all share this table.
        return utf8.isEmpty() ? QString() : m_texts.emplace_back(QString::fromUtf8(utf8));
    }

    QByteArrayView m_rest;
    qsizetype m_valueCount = 0;
    QStringList m_texts;
    QList<Traits> m_traits;
    QList<Object> m_amf0Objects;
    QList<Object> m_amf3Objects;
};

} // namespace

QByteArray Amf::writePacket(const Message &message)
{
    // Written on its own first, because its length goes before it in the packet.
    Writer body;
    body.put(Amf0::SwitchToAmf3);
    body.putValue(message.body);

    Writer packet;
    packet.put(Amf3Version);
    packet.put(quint16(0)); // headers
    packet.put(quint16(1)); // messages
    packet.putShortText(message.target);
    packet.putShortText(message.response);
    packet.put(quint32(body.bytes.size()));
    packet.putRaw(body.bytes);
    return packet.bytes;
}

std::optional<QList<Amf::Message>> Amf::readPacket(const QByteArray &packet)
{
    try {
        Reader reader(packet);
        if (reader.take<quint16>() > Amf3Version)
            return {};
        // Headers are read only to get past them, and a damaged one spoils the whole packet.
        for (auto headers = reader.take<quint16>(); headers > 0; --headers) {
            reader.takeShortText();
            reader.take<quint8>(); // whether it must be understood
            reader.takeBody();
        }
        QList<Message> messages;
        // The braces below guarantee that target, response and body are read from left to right;
        // arguments in parentheses could be read in another order.
        for (auto left = reader.take<quint16>(); left > 0; --left)
            messages.append({reader.takeShortText(), reader.takeShortText(), reader.takeBody()});
        return messages;
    } catch (const Damaged &) {
        // Messages that were read before the damage are dropped too: the caller gets all of them
        // or none.
        return {};
    }
}
