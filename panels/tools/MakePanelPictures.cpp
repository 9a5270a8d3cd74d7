// Run by the build: draws the views' pictures with the panels' drawing code and writes them as a C++ source
// (the data PanelPictureData.h declares), so that the module copies them instead of drawing, encoding and decoding them
// at every start. A front panel is kept as its JPEG stream decodes: the pixels the module showed when it decoded it.
// Usage: MakePanelPictures <output .cpp>
#include "Jpeg.h"
#include "PanelGeometry.h"
#include "PanelPictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The bytes as a string literal, in lines of 32 octal escapes.
void WriteLiteral(std::ostream& out, std::string_view bytes) {
    out << "std::string_view(\n";
    for (size_t at = 0; at < bytes.size(); at += 32) {
        out << "        \"";
        for (size_t i = at; i < std::min(bytes.size(), at + 32); ++i) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(bytes[i]));
            out << escape;
        }
        out << "\"\n";
    }
    out << "        , " << bytes.size() << ")";
}

// The image's rows without padding, bytesPerPixel bytes each pixel.
std::string PackedRows(const QImage& image, int bytesPerPixel) {
    std::string pixels;
    for (int y = 0; y < image.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                      static_cast<size_t>(image.width()) * bytesPerPixel);
    return pixels;
}

void WriteFrontPanel(std::ostream& out, const std::string& model) {
    const QImage image = ui::DecodeJpeg(panels::FrontPanelJpeg(model));
    out << "    {\"" << model << "\", " << image.width() << ", " << image.height() << ", ";
    WriteLiteral(out, PackedRows(image, 3));
    out << "},\n";
}

void WriteStrip(std::ostream& out, int list) {
    const QImage image =
        panels::UnitNumberStrip(panels::UnitPictureTexts(list)).Image().convertToFormat(QImage::Format_RGB32);
    const std::string pixels = PackedRows(image, 4);
    out << "        case " << list << ":\n            return {" << image.width() << ", " << image.height() << ", ";
    WriteLiteral(out, pixels);
    out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakePanelPictures <output .cpp>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::string path = argv[1];
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial);
        out << "// Written by the build (panels/tools/MakePanelPictures.cpp); do not edit.\n"
            << "#include \"PanelPictureData.h\"\n\nnamespace panels {\nnamespace {\n\n"
            << "const BuiltFrontPanel frontPanels[] = {\n";
        for (const std::string& model : panels::PanelModelNames()) WriteFrontPanel(out, model);
        out << "};\n\n}  // namespace\n\n"
            << "std::span<const BuiltFrontPanel> BuiltFrontPanels() { return frontPanels; }\n\n"
            << "BuiltStrip BuiltUnitStrip(int list) {\n    switch (list) {\n";
        WriteStrip(out, 1);
        WriteStrip(out, 2);
        out << "    }\n    return {};\n}\n\n}  // namespace panels\n";
        if (!out) {
            std::fprintf(stderr, "MakePanelPictures: cannot write %s\n", partial.c_str());
            return 1;
        }
    }
    std::filesystem::rename(partial, path);
    return 0;
}
