Attribute VB_Name = "modVault"
' Keeps the pricing formulas out of reach: protects and unprotects the workbook and its sheets.
Option Explicit

Private Const VAULT_KEY As String = "change-me"

Public Sub LockAll()
    Dim ws As Worksheet

    For Each ws In ThisWorkbook.Worksheets
        ws.Protect Password:=VAULT_KEY, DrawingObjects:=True, Contents:=True, Scenarios:=True
    Next ws
    ThisWorkbook.Protect Password:=VAULT_KEY, Structure:=True
End Sub

Public Sub UnlockAll()
    Dim ws As Worksheet

    ThisWorkbook.Unprotect Password:=VAULT_KEY
    For Each ws In ThisWorkbook.Worksheets
        ws.Unprotect Password:=VAULT_KEY
    Next ws
End Sub

Public Function IsLocked() As Boolean
    IsLocked = ThisWorkbook.ProtectStructure
End Function
