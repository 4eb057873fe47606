#pragma once
// The tables of the designed documents: their elements, the parts of their
// article tables, text blocks, attachments printed after a document, and the
// named designs.
namespace schema {

void DruckelementeTabelleAnlegen();
void DruckunterelementeTabelleAnlegen();
void TextbausteineTabelleAnlegen();
void AnlagenTabelleAnlegen();
// Druckentwürfe with its one row "Standardlieferschein".
void DruckentwürfeTabelleAnlegen();

} // namespace schema
