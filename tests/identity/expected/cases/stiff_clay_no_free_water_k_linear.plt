    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  1.1089455E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3929700E+08  7.3929700E+07  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.4785940E+09  7.3929700E+07  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  2.2178910E+09  7.3929700E+07  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.9571880E+09  7.3929700E+07  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  3.6964850E+09  7.3929700E+07  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  4.4357820E+09  7.3929700E+07  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  5.1750790E+09  7.3929700E+07  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  5.9143760E+09  7.3929700E+07  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  6.6536730E+09  7.3929700E+07  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  7.3929700E+09  7.3929700E+07  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  8.1322670E+09  7.3929700E+07  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  8.8715640E+09  7.3929700E+07  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  9.6108610E+09  7.3929700E+07  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.0350158E+10  7.3929700E+07  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.1089455E+10  7.3929700E+07  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.1828752E+10  7.3929700E+07  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  1.2568049E+10  7.3929700E+07  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  1.3307346E+10  7.3929700E+07  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.4046643E+10  7.3929700E+07  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.4785940E+10  7.3929700E+07  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.5525237E+10  7.3929700E+07  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.6264534E+10  7.3929700E+07  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.7003831E+10  7.3929700E+07  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.7743128E+10  7.3929700E+07  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.8482425E+10  7.3929700E+07  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.9221722E+10  7.3929700E+07  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.9961019E+10  7.3929700E+07  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.0700316E+10  7.3929700E+07  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.1439613E+10  7.3929700E+07  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.2178910E+10  7.3929700E+07  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.2918207E+10  7.3929700E+07  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3657504E+10  7.3929700E+07  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.4396801E+10  7.3929700E+07  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.5136098E+10  7.3929700E+07  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.5875395E+10  7.3929700E+07  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.6614692E+10  7.3929700E+07  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7353989E+10  7.3929700E+07  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.8093286E+10  7.3929700E+07  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8832583E+10  7.3929700E+07  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9571880E+10  7.3929700E+07  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0311177E+10  7.3929700E+07  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  3.1050474E+10  7.3929700E+07  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1789771E+10  7.3929700E+07  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2529068E+10  7.3929700E+07  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3268365E+10  7.3929700E+07  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4007662E+10  7.3929700E+07  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  3.4746959E+10  7.3929700E+07  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  3.5486256E+10  7.3929700E+07  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  3.6225553E+10  7.3929700E+07  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.6964850E+10  7.3929700E+07  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.7704147E+10  7.3929700E+07  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.8443444E+10  7.3929700E+07  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.9182741E+10  7.3929700E+07  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.9922038E+10  7.3929700E+07  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  4.0661335E+10  7.3929700E+07  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  4.1400632E+10  7.3929700E+07  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  4.2139929E+10  7.3929700E+07  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  4.2879226E+10  7.3929700E+07  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  4.3618523E+10  7.3929700E+07  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.4357820E+10  7.3929700E+07  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.5097117E+10  7.3929700E+07  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.5836414E+10  7.3929700E+07  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.6575711E+10  7.3929700E+07  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.7315008E+10  7.3929700E+07  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.8054305E+10  7.3929700E+07  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.8793602E+10  7.3929700E+07  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.9532899E+10  7.3929700E+07  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  5.0272196E+10  7.3929700E+07  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  5.1011493E+10  7.3929700E+07  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  5.1750790E+10  7.3929700E+07  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.2490087E+10  7.3929700E+07  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.3229384E+10  7.3929700E+07  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.3968681E+10  7.3929700E+07  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.4707978E+10  7.3929700E+07  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.5447275E+10  7.3929700E+07  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.6186572E+10  7.3929700E+07  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6925869E+10  7.3929700E+07  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7665166E+10  7.3929700E+07  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8404463E+10  7.3929700E+07  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  5.9143760E+10  7.3929700E+07  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  5.9883057E+10  7.3929700E+07  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.0622354E+10  7.3929700E+07  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  6.1361651E+10  7.3929700E+07  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  6.2100948E+10  7.3929700E+07  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  6.2840245E+10  7.3929700E+07  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  6.3579542E+10  7.3929700E+07  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  6.4318839E+10  7.3929700E+07  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  6.5058136E+10  7.3929700E+07  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  6.5797433E+10  7.3929700E+07  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  6.6536730E+10  7.3929700E+07  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  6.7276027E+10  7.3929700E+07  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  6.8015324E+10  7.3929700E+07  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  6.8754621E+10  7.3929700E+07  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  6.9493918E+10  7.3929700E+07  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  7.0233215E+10  7.3929700E+07  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  7.0972512E+10  7.3929700E+07  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  7.1711809E+10  7.3929700E+07  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  7.2451106E+10  7.3929700E+07  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  7.3190403E+10  7.3929700E+07  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  7.3929700E+10  7.3929700E+07  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  7.4668997E+10  7.3929700E+07  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  7.5408294E+10  7.3929700E+07  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  7.6147591E+10  7.3929700E+07  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  7.6886888E+10  7.3929700E+07  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  7.7626185E+10  7.3929700E+07  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  7.8365482E+10  7.3929700E+07  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  7.9104779E+10  7.3929700E+07  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  7.9844076E+10  7.3929700E+07  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  8.0583373E+10  7.3929700E+07  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  8.1322670E+10  7.3929700E+07  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  8.2061967E+10  7.3929700E+07  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  8.2801264E+10  7.3929700E+07  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  8.3540561E+10  7.3929700E+07  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  8.4279858E+10  7.3929700E+07  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  8.5019155E+10  7.3929700E+07  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  8.5758452E+10  7.3929700E+07  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  8.6497749E+10  7.3929700E+07  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  8.7237046E+10  7.3929700E+07  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  8.7976343E+10  7.3929700E+07  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  8.8715640E+10  7.3929700E+07  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  8.9454937E+10  7.3929700E+07  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.0194234E+10  7.3929700E+07  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.0933531E+10  7.3929700E+07  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.1672828E+10  7.3929700E+07  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.2412125E+10  7.3929700E+07  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.3151422E+10  7.3929700E+07  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.3890719E+10  7.3929700E+07  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.4630016E+10  7.3929700E+07  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  9.5369313E+10  7.3929700E+07  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  9.6108610E+10  7.3929700E+07  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  9.6847907E+10  7.3929700E+07  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  9.7587204E+10  7.3929700E+07  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  9.8326501E+10  7.3929700E+07  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  9.9065798E+10  7.3929700E+07  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  9.9805095E+10  7.3929700E+07  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.0054439E+11  7.3929700E+07  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.0128369E+11  7.3929700E+07  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.0202299E+11  7.3929700E+07  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.0276228E+11  7.3929700E+07  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.0350158E+11  7.3929700E+07  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.0424088E+11  7.3929700E+07  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.0498017E+11  7.3929700E+07  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.0571947E+11  7.3929700E+07  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.0645877E+11  7.3929700E+07  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.0719806E+11  7.3929700E+07  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.0793736E+11  7.3929700E+07  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.0867666E+11  7.3929700E+07  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.0941596E+11  7.3929700E+07  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.1015525E+11  7.3929700E+07  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.1089455E+11  7.3929700E+07  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    1                                                                           Line 6 : number of output p-y curves
  1.2000000E+02   17                                                            Line 7:  p-y curve depth in stiff clay w/o free water with k, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                  Line 8( 1): y, p, for stiff clay with k
  6.7200000E-05  4.0320000E+00                                                  Line 8( 2): y, p, for stiff clay with k
  3.3600000E-04  2.0160000E+01                                                  Line 8( 3): y, p, for stiff clay with k
  6.7200000E-04  4.0320000E+01                                                  Line 8( 4): y, p, for stiff clay with k
  3.3600000E-03  2.0160000E+02                                                  Line 8( 5): y, p, for stiff clay with k
  6.7200000E-03  2.6229621E+02                                                  Line 8( 6): y, p, for stiff clay with k
  3.3600000E-02  3.9222432E+02                                                  Line 8( 7): y, p, for stiff clay with k
  6.7200000E-02  4.6643595E+02                                                  Line 8( 8): y, p, for stiff clay with k
  1.6800000E-01  5.8651216E+02                                                  Line 8( 9): y, p, for stiff clay with k
  3.3600000E-01  6.9748444E+02                                                  Line 8(10): y, p, for stiff clay with k
  5.0400000E-01  7.7189342E+02                                                  Line 8(11): y, p, for stiff clay with k
  6.7200000E-01  8.2945345E+02                                                  Line 8(12): y, p, for stiff clay with k
  1.6800000E+00  1.0429825E+03                                                  Line 8(13): y, p, for stiff clay with k
  3.3600000E+00  1.2403222E+03                                                  Line 8(14): y, p, for stiff clay with k
  6.7200000E+00  1.4750000E+03                                                  Line 8(15): y, p, for stiff clay with k
  6.8880000E+00  1.4750000E+03                                                  Line 8(16): y, p, for stiff clay with k
  7.0560000E+00  1.4750000E+03                                                  Line 8(17): y, p, for stiff clay with k
    1  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  5.2814238E-03 -4.9478235E-09  2.0000000E+03 -0.0000000E+00  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  4.6933012E-03  1.4400000E+04  1.9391748E+03 -1.6895884E+01  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  4.1152759E-03  2.7924117E+04  1.7716817E+03 -2.9629987E+01  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  3.5568313E-03  3.9912216E+04  1.5267241E+03 -3.8413778E+01  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  3.0263733E-03  4.9908945E+04  1.2315473E+03 -4.3579776E+01  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  2.5309119E-03  5.7646498E+04  9.1065705E+02 -4.5556413E+01  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  2.0758725E-03  6.3022406E+04  5.8523412E+02 -4.4838846E+01  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  1.6650249E-03  6.6073869E+04  2.7276322E+02 -4.1958627E+01  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  1.3005087E-03  6.6950197E+04 -1.3124581E+01 -3.7454650E+01  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  9.8293843E-04  6.5884875E+04 -2.6261126E+02 -3.1847205E+01  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  7.1156709E-04  6.3168595E+04 -4.6948029E+02 -2.5616415E+01  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  4.8448998E-04  5.9124359E+04 -6.3076828E+02 -1.9185803E+01  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  2.9887128E-04  5.4085531E+04 -7.4631763E+02 -1.2911239E+01  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  1.5117770E-04  4.8377385E+04 -8.1826851E+02 -7.0751165E+00  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  3.7406678E-05  4.2302465E+04 -8.5052600E+02 -1.8852966E+00  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02 -4.6701576E-05  3.6129811E+04 -8.4823428E+02  2.5218851E+00  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02 -1.0547537E-04  3.0087891E+04 -8.1728412E+02  6.0753811E+00  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02 -1.4315133E-04  2.4360919E+04 -7.6387365E+02  8.7608611E+00  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02 -1.6374524E-04  1.9088111E+04 -6.9413606E+02  1.0610692E+01  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02 -1.7095445E-04  1.4365360E+04 -6.1384175E+02  1.1693285E+01  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02 -1.6809058E-04  1.0248789E+04 -5.2817684E+02  1.2102521E+01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02 -1.5804018E-04  6.7596135E+03 -4.4159555E+02  1.1947838E+01  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02 -1.4324990E-04  3.8898134E+03 -3.5773993E+02  1.1345392E+01  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02 -1.2573205E-04  1.6081585E+03 -2.7941831E+02  1.0410614E+01  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02 -1.0708655E-04 -1.3381016E+02 -2.0863190E+02  9.2522780E+00  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02 -8.8534882E-05 -1.3961408E+03 -1.4663839E+02  7.9681394E+00  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02 -7.0962196E-05 -2.2454030E+03 -9.4041670E+01  6.6420615E+00  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02 -5.4964001E-05 -2.7503408E+03 -5.0897245E+01  5.3425009E+00  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -4.0894364E-05 -2.9783233E+03 -1.6824495E+01  4.1221519E+00  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -2.8913147E-05 -2.9926135E+03  8.8819688E+00  3.0185325E+00  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -1.9030370E-05 -2.8504230E+03  2.7147694E+01  2.0552800E+00  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -1.1146330E-05 -2.6016867E+03  3.9024851E+01  1.2439304E+00  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -5.0866091E-06 -2.2884651E+03  4.5612519E+01  5.8597737E-01  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -6.3157557E-07 -1.9448665E+03  4.7992150E+01  7.5031177E-02  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02  2.4597046E-06 -1.5973782E+03  4.7178418E+01 -3.0106784E-01  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02  4.4308925E-06 -1.2654972E+03  4.4084721E+01 -5.5829246E-01  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02  5.5147053E-06 -9.6255819E+02  3.9501927E+01 -7.1470581E-01  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02  5.9235659E-06 -6.9666949E+02  3.4088518E+01 -7.8901897E-01  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02  5.8439171E-06 -4.7168353E+02  2.8370037E+01 -7.9944786E-01  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02  5.4335207E-06 -2.8814095E+02  2.2745706E+01 -7.6286631E-01  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02  4.8210780E-06 -1.4414536E+02  1.7500141E+01 -6.9423523E-01  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02  4.1075596E-06 -3.6138919E+01  1.2818301E+01 -6.0627579E-01  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02  3.3687003E-06  4.0438180E+01  8.8020573E+00 -5.0934748E-01  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02  2.6581965E-06  9.0610706E+01  5.4870467E+00 -4.1148882E-01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02  2.0112296E-06  1.1945165E+02  2.8588034E+00 -3.1857876E-01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02  1.4480229E-06  1.3177747E+02  8.6743283E-01 -2.3457972E-01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02  9.7721955E-07  1.3194268E+02 -5.5963336E-01 -1.6182756E-01  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02  5.9893526E-07  1.2371875E+02 -1.5070360E+00 -1.0133985E-01  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02  3.0740338E-07  1.1024137E+02 -2.0630890E+00 -5.3119304E-02  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02  9.3173488E-08  9.4010273E+01 -2.3134873E+00 -1.6435803E-02  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02 -5.5135774E-08  7.6927149E+01 -2.3369283E+00  9.9244393E-03  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02 -1.4950320E-07  6.0358507E+01 -2.2023846E+00  2.7448788E-02  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02 -2.0154685E-07  4.5212810E+01 -1.9677425E+00  3.7729570E-02  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02 -2.2188696E-07  3.2023014E+01 -1.6795064E+00  4.2336033E-02  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02 -2.1977233E-07  2.1027918E+01 -1.3732912E+00  4.2723741E-02  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02 -2.0291278E-07  1.2247621E+01 -1.0748495E+00  4.0176730E-02  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02 -1.7746512E-07  5.5500852E+00 -8.0141618E-01  3.5776967E-02  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02 -1.4812569E-07  7.0722771E-01 -5.6319569E-01  3.0395393E-02  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02 -1.1829036E-07 -2.5599327E+00 -3.6485578E-01  2.4699027E-02  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02 -9.0250069E-08 -4.5466955E+00 -2.0693046E-01  1.9169115E-02  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02 -6.5397950E-08 -5.5397314E+00 -8.7068206E-02  1.4125957E-02  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02 -4.4430328E-08 -5.8004776E+00 -1.0899196E-03  9.7569001E-03  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02 -2.7530040E-08 -5.5554262E+00  5.6155858E-02  6.1447049E-03  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02 -1.4525254E-08 -4.9918333E+00  9.0136375E-02  3.2943275E-03  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02 -5.0207743E-09 -4.2574624E+00  1.0616039E-01  1.1567864E-03  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02  1.4983440E-09 -3.4631237E+00  1.0906261E-01 -3.5061249E-04  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02  5.5890968E-09 -2.6869608E+00  1.0301972E-01 -1.3279694E-03  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02  7.7957347E-09 -1.9796398E+00  9.1469835E-02 -1.8803312E-03  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02  8.6142360E-09 -1.3697952E+00  7.7109088E-02 -2.1087650E-03  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02  8.4722278E-09 -8.6926891E-01  6.1941330E-02 -2.1045014E-03  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02  7.7206824E-09 -4.7784001E-01  4.7360922E-02 -1.9456120E-03  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02  6.6340723E-09 -1.8727164E-01  3.4252310E-02 -1.6956689E-03  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02  5.4161462E-09  1.5393256E-02  2.3093988E-02 -1.4038651E-03  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02  4.2090139E-09  1.4528179E-01  1.4058010E-02 -1.1061289E-03  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02  3.1037542E-09  2.1782860E-01  7.0993216E-03 -8.2684011E-04  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02  2.1512373E-09  2.4751202E-01  2.0316946E-03 -5.8083407E-04  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02  1.3722775E-09  2.4708500E-01 -1.4109465E-03 -3.7545512E-04  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02  7.6657537E-10  2.2719439E-01 -3.5275658E-03 -2.1249469E-04  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02  3.2018346E-10  1.9628805E-01 -4.6162138E-03 -8.9907517E-05  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02  1.1430053E-11  1.6072091E-01 -4.9515834E-03 -3.2507070E-06  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -1.8462478E-10  1.2498525E-01 -4.7718669E-03  5.3171937E-05  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -2.9303912E-10  9.2006027E-02 -4.2728272E-03  8.5450207E-05  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02 -3.3693822E-10  6.3456540E-02 -3.6071355E-03  9.9464162E-05  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02 -3.3634117E-10  4.0063276E-02 -2.8872691E-03  1.0049874E-04  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02 -3.0765148E-10  2.1879866E-02 -2.1905519E-03  9.3033806E-05  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02 -2.6361948E-10  8.5193286E-03 -1.5652270E-03  8.0667560E-05  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02 -2.1361367E-10 -6.5940241E-04 -1.0367385E-03  6.6134792E-05  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02 -1.6407024E-10 -6.4097057E-03 -6.1366076E-04  5.1386799E-05  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02 -1.1902134E-10 -9.4961174E-03 -2.9292683E-04  3.7705960E-05  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02 -8.0631177E-11 -1.0627852E-02 -6.4182150E-05  2.5834229E-05  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02 -4.9693338E-11 -1.0420340E-02  8.6783385E-05  1.6100641E-05  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02 -2.6062310E-11 -9.3781714E-03  1.7548254E-04  8.5380128E-06  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02 -9.0073190E-12 -7.8933918E-03  2.1695899E-04  2.9832241E-06  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02  2.5127729E-12 -6.2539619E-03  2.2467000E-04 -8.4127637E-07  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  9.6475450E-12 -4.6581437E-03  2.0988838E-04 -3.2647292E-06  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  1.3515996E-11 -3.2315691E-03  1.8149447E-04 -4.6224705E-06  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  1.5118448E-11 -2.0446234E-03  1.4604380E-04 -5.2249357E-06  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  1.5287197E-11 -1.1285384E-03  1.0801619E-04 -5.3382893E-06  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  1.4664608E-11 -4.8919024E-04  7.0173127E-05 -5.1736735E-06  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  1.3698994E-11 -1.1804535E-04  3.3971545E-05 -4.8823216E-06  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  1.2650607E-11  0.0000000E+00  0.0000000E+00 -4.5542186E-06  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  2.0000000E+03  5.2814238E-03  6.6950197E+04  2.0000000E+03 -8.1683697E-05     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
