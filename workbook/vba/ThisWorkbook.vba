Option Explicit

' The library ends in clsArbeitsmappe, after that has saved the notes.
Private Sub Workbook_Open()
    LibraryIsReady
End Sub
