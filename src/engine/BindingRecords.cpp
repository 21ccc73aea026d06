#include "engine/BindingRecords.h"

namespace engine {

vb::Result<vb::Bytes> BindingRecord(std::string_view BindingText, const BindingRecordOptions& o) {
    if (BindingText.size() > 255) return vb::makeError(vb::err::Overflow, "Overflow");
    vb::Bytes out;
    out.reserve(9 + BindingText.size());
    if (!o.UseADO && !o.RepeaterActive) {
        std::uint8_t K = 0x01;
        if (o.KeyedList) K = o.CurrentListKeyed ? 0x10 : 0x2B;
        out.insert(out.end(), {0xCE, 0xFA, 0x01, 0x00, K, 0x00, 0x00, 0x00});
    } else {
        std::uint8_t A = 0x4E, B = 0x04;
        if (o.KeyedList && o.CurrentListKeyed)
            A = 0x68, B = 0x00;
        else if (o.KeyedList)
            A = 0xF1, B = 0x03;
        else if (o.RepeaterActive)
            A = 0x03, B = 0x00;
        else if (o.ListTargetKind == 4 || o.ListTargetKind == 5)
            A = 0x2A, B = 0x00;
        out.insert(out.end(), {0xC6, 0xFA, 0x01, 0x00, A, B, 0x00, 0x00});
    }
    out.push_back(static_cast<std::uint8_t>(BindingText.size()));
    out.insert(out.end(), BindingText.begin(), BindingText.end());
    return out;
}

vb::Bytes EmptyPictureRecord() {
    vb::Bytes out{0x18, 0x00, 0x00, 0x00};
    out.insert(out.end(), StdPictureClassId().begin(), StdPictureClassId().end());
    out.insert(out.end(), {0x6C, 0x74, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    return out;
}

vb::Result<std::string> WriteFrxData(ContainerFiles& files, std::string_view frxPath,
                                     std::string_view BindingText, bool EmptyPicture,
                                     const BindingRecordOptions& options) {
    vb::Bytes record;
    if (EmptyPicture) {
        record = EmptyPictureRecord();
    } else {
        auto r = BindingRecord(BindingText, options);
        if (!r) return r.error();
        record = std::move(*r);
    }
    auto offset = AppendEntry(files, frxPath, record);
    if (!offset) return offset.error();
    return OffsetText(*offset);
}

}  // namespace engine
