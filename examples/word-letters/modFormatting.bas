Attribute VB_Name = "modFormatting"
' House style for letters: one font, one size, block paragraphs and a standard closing.
Option Explicit

Public Const HOUSE_FONT As String = "Calibri"
Public Const HOUSE_SIZE As Single = 11

Public Sub ApplyHouseStyle()
    With ActiveDocument.Styles(wdStyleNormal)
        .Font.Name = HOUSE_FONT
        .Font.Size = HOUSE_SIZE
        .ParagraphFormat.SpaceAfter = 6
        .ParagraphFormat.FirstLineIndent = 0
    End With
End Sub

' Adds the closing at the end of the letter, signed with the document's author.
Public Sub AddClosing(Optional ByVal Closing As String = "Kind regards")
    Dim tail As Range

    Set tail = ActiveDocument.Content
    tail.InsertParagraphAfter
    tail.InsertAfter Closing & "," & vbCr & vbCr & vbCr & _
                     ActiveDocument.BuiltInDocumentProperties("Author").Value
End Sub
