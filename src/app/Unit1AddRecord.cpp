// The Add page: composing a record, choosing its launch file, saving it.

#include "Unit1.h"

void TForm1::ConnectAddRecordHandlers() {}

void TForm1::RzBmpButton1Click() {}

void TForm1::RzBmpButton4Click() {}

void TForm1::EnableSaveButton() {}

QStringList TForm1::OpenDialog1Filters() const
{
    return {};
}
