Option Explicit
Option Private Module

' Loads, starts and ends the library, and answers its callbacks.

Private Declare PtrSafe Function LoadLibraryW Lib "kernel32" (ByVal filePath As LongPtr) As LongPtr

Private Const DispatchEnd As Long = &H454E44

Private libraryHandle As LongPtr
Private isStarted As Boolean
Private hasComplained As Boolean

Public Function LibraryIsLoaded() As Boolean
    LibraryIsLoaded = libraryHandle <> 0
End Function

' Every stub asks first, so the add-in comes back after a cancelled close or a reset of the project.
Public Function LibraryIsReady(Optional ByVal complainAgain As Boolean = False) As Boolean
    If Not isStarted Then StartLibrary
    If Not isStarted And (complainAgain Or Not hasComplained) Then
        hasComplained = True
        MsgBox "Zelvano kann nicht gestartet werden: Die Datei " & LibraryFile & " fehlt oder ist nicht verwendbar." & vbCrLf & "Sie muss in diesem Ordner liegen: " & ThisWorkbook.Path, vbCritical, "Zelvano"
    End If
    LibraryIsReady = isStarted
End Function

Private Sub StartLibrary()
    Dim filePath As String
    On Error GoTo Failed
    ' Declare does not look beside the workbook, but finds a library that is loaded already.
    filePath = ThisWorkbook.Path & "\" & LibraryFile
    If libraryHandle = 0 Then libraryHandle = LoadLibraryW(StrPtr(filePath))
    If libraryHandle = 0 Then Exit Sub
    If x_library_SetThisWorkbook(ThisWorkbook) <> 1 Then Exit Sub
    x_library_RegisterCallback 2, AddressOf OnUnloadForm
    x_library_RegisterCallback 4, AddressOf OnCreateObject
    x_library_RegisterCallback 6, AddressOf OnCreateInstance
    x_library_RegisterCallback 7, AddressOf OnDebugOutput
    isStarted = True
    ' A reset of the project takes the forms away without a Terminate event.
    ForgetInstances
    Autostart
Failed:
End Sub

Public Sub StopLibrary()
    Dim position As Long
    On Error Resume Next
    For position = VBA.UserForms.Count - 1 To 0 Step -1
        Unload VBA.UserForms(position)
    Next
    ' The library stays loaded, and must hold nothing of a project that is about to go.
    ForgetInstances
    isStarted = False
    x_library_TearDown
End Sub

Private Sub ForgetInstances()
    x_library_Dispatcher 0, Empty, Empty, Empty, DispatchEnd
End Sub

' No error may leave a callback.

Private Sub OnUnloadForm(ByVal calendar As Object)
    On Error Resume Next
    Unload calendar
End Sub

Private Sub OnCreateObject(ByRef result As Variant, ByVal classId As String, ByVal server As String)
    On Error Resume Next
    If Len(server) = 0 Then
        Set result = CreateObject(classId)
    Else
        Set result = CreateObject(classId, server)
    End If
End Sub

Private Function OnCreateInstance(ByVal instanceIndex As Long) As Object
    On Error Resume Next
    ' UserForms keeps the form alive until it is unloaded.
    If instanceIndex = 0 Then Set OnCreateInstance = VBA.UserForms.Add("frmKalender")
    If instanceIndex = 2 Then Set OnCreateInstance = New clsArbeitsmappe
End Function

Private Sub OnDebugOutput(ByVal message As String)
    On Error Resume Next
    Debug.Print message
End Sub
