#include "export/PictureFile.h"

#include "export/EmbeddedProfile.h"
#include "export/JpegReader.h"

Picture ReadPicture(std::string_view bytes)
{
    Picture picture;
    if (bytes.starts_with("\x89PNG"))
        picture = ReadPng(bytes);
    else if (bytes.starts_with("\xFF\xD8\xFF"))
        picture = ReadJpeg(bytes);
    else
        throw PictureError("it is neither a PNG nor a JPEG image");
    ConvertToSrgb(picture);
    return picture;
}
